/*
 * Builds the levels location by location: the first ones come from the hand file, tutorials are
 * laid on their named shape, and the rest take a random shape and go through TuneLevel. TuneLevel
 * alternates between designing and measuring, and shifts the hardness until the win rate sits well
 * inside the level's band. Generate carries the layouts, the variant counters and the previous
 * shape from level to level, so the order of the loop is part of the result. All randomness comes
 * from the seed in the options.
 */
#include "generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "content_rules.h"
#include "level_design.h"
#include "platform/device.h"
#include "schedule.h"
#include "tuning.h"
#include "tutorial_levels.h"

namespace levels {
namespace {

using namespace table;

constexpr int DESIGN_TRIES = 6;
constexpr int CHECK_DEALS = 600;
constexpr int STAR_DEALS = 400;
/// How far inside its band a level's checked rate should lie, for the rate on new deals to stay inside.
constexpr int BAND_MARGIN = 5;
constexpr int HAND_LAID_FIRST = 4;
// Tuning and checking use separate streams, so the rate is not checked on the very deals the stock
// was fitted to.
constexpr std::uint64_t TUNE_STREAM = 11;
constexpr std::uint64_t CHECK_STREAM = 12;

// The result refers into `shapes`, so it is valid only as long as that vector is unchanged.
const Shape& Named(const std::vector<Shape>& shapes, const std::string& name) {
    const auto found = std::ranges::find(shapes, name, &Shape::name);
    if (found == shapes.end()) throw std::runtime_error(fmt::format("no shape is named {}", name));
    return *found;
}

/// Fairy cards are gold, and gold cards hide fairies.
void GildFairies(LevelObject& level) {
    for (ItemCard& c : level.cards) {
        if (IsFairy(c.under))
            c.type = TypeCard::Gold;
        else if (c.type == TypeCard::Gold)
            c.type = TypeCard::Normal;
    }
}

struct Tuned {
    LevelObject level;
    Measure measure;
};

// Tries up to DESIGN_TRIES designs and returns the one whose checked rate came closest to the
// band's target, even if none landed inside the band.
Tuned TuneLevel(int number, const std::vector<Cell>& cells, std::span<const PackObject> packs, std::uint64_t seed) {
    const Band band = BandFor(number);
    std::optional<Tuned> best;
    int hardness = 0;
    for (int attempt = 0; attempt < DESIGN_TRIES; ++attempt) {
        const auto n = static_cast<std::uint64_t>(number);
        // The offsets 100 and 200 keep the seeds for mechanics and placement apart, and adding the
        // attempt gives each try new draws.
        const Mechanics m =
            ChooseMechanics(number, hardness, MixSeed(seed, n, 100 + static_cast<std::uint64_t>(attempt)));
        std::optional<LevelObject> level =
            Design(cells, m, MixSeed(seed, n, 200 + static_cast<std::uint64_t>(attempt)));
        if (!level) {
            // Nothing could be placed, so the next try asks for less.
            --hardness;
            continue;
        }
        TuneStock(*level, packs, number, MixSeed(seed, TUNE_STREAM), band);
        Measure checked = MeasureLevel(*level, packs, number, MixSeed(seed, CHECK_STREAM), CHECK_DEALS);
        const double rate = checked.Rate();
        if (!best || std::abs(rate - band.target) < std::abs(best->measure.Rate() - band.target))
            best = Tuned{.level = *level, .measure = checked};
        // For a band from 40 to 60 the loop stops early only at a rate from 45 to 55.
        if (rate >= band.low + BAND_MARGIN && rate <= band.high - BAND_MARGIN) break;
        // A rate below the target means too few wins, so the hardness drops by one; otherwise it
        // rises by one.
        hardness += rate < band.target ? -1 : 1;
    }
    if (!best) throw std::runtime_error(fmt::format("level {}: no design fits its shape", number));
    return *best;
}

}  // namespace

std::vector<PackObject> PacksOf(int location) {
    return {PackObject{.description = {}, .num = location, .cards = SurprisesOf(location)}};
}

std::vector<LevelFile> Generate(const std::vector<Shape>& shapes, const std::vector<LevelObject>& hand,
                                const GenerateOptions& options) {
    if (hand.size() < static_cast<std::size_t>(HAND_LAID_FIRST))
        throw std::runtime_error("the hand file lays levels 1 to 4");
    std::vector<LevelFile> files;
    std::set<std::string> layouts;
    std::map<std::string, int> uses;
    std::string previous;
    platform::Random order(MixSeed(options.seed, 3));
    for (int location = 1; location <= LOCATIONS; ++location) {
        LevelFile file{.surprises = SurprisesOf(location), .levels = {}};
        const std::vector<PackObject> packs = PacksOf(location);
        const int first = (location - 1) * LEVELS_PER_LOCATION + 1;
        // The tutorials of the location keep their shapes for themselves.
        std::set<std::string> used;
        for (const int t : BuiltTutorials()) {
            if (t >= first && t < first + LEVELS_PER_LOCATION) used.insert(TutorialShape(t));
        }
        for (int number = first; number < first + LEVELS_PER_LOCATION && number <= options.count; ++number) {
            const auto n = static_cast<std::uint64_t>(number);
            LevelObject level;
            std::string how;
            if (number <= HAND_LAID_FIRST) {
                level = hand[static_cast<std::size_t>(number - 1)];
                how = "laid by hand";
            } else if (IsTutorialLevel(number)) {
                level = LayTutorial(number, Named(shapes, TutorialShape(number)), MixSeed(options.seed, n, 5));
                how = "tutorial";
            } else {
                std::vector<const Shape*> candidates;
                for (const Shape& s : shapes) {
                    if (!used.contains(s.name) && s.name != previous) candidates.push_back(&s);
                }
                // Every shape is used up in this location: allow repeats, but still not the shape
                // of the level before.
                if (candidates.empty()) {
                    for (const Shape& s : shapes) {
                        if (s.name != previous) candidates.push_back(&s);
                    }
                }
                const Shape& shape =
                    *candidates[static_cast<std::size_t>(order.Range(0, static_cast<int>(candidates.size())))];
                used.insert(shape.name);
                int variant = uses[shape.name]++;
                std::vector<Cell> cells = Placement(shape, variant);
                // Skips variants whose layout is already in the book. If the counter stands at 2
                // and variant 2 is taken but 3 is new, 3 is laid and the counter moves on to 4.
                while (layouts.contains(PlacementKey(cells)))
                    cells = Placement(shape, ++variant);
                uses[shape.name] = variant + 1;
                Tuned tuned = TuneLevel(number, cells, packs, options.seed);
                level = std::move(tuned.level);
                // ShapeOf reads the name back from before the colon, and `previous` is compared
                // with shape names, so a name must not contain a colon itself.
                level.description = fmt::format("{}: {}", shape.name, shape.title);
                SetStars(level, tuned.measure.winScores);
                how = fmt::format("{:5.1f} % with {} stock cards", tuned.measure.Rate(), StockOf(level));
            }
            if (LaidByHand(number)) {
                GildFairies(level);
                const Measure m = MeasureLevel(level, packs, number, MixSeed(options.seed, CHECK_STREAM), STAR_DEALS);
                SetStars(level, m.winScores);
                how += fmt::format(", {:5.1f} %", m.Rate());
            }
            std::vector<Cell> cells;
            for (const ItemCard& c : level.cards) {
                if (c.OnGrid())
                    cells.push_back(
                        {.row = Number(c.row), .column = Number(c.column), .layer = c.layer, .prize = false});
            }
            // Layouts laid by hand and tutorials are entered too, so later variants keep clear of
            // them.
            layouts.insert(PlacementKey(cells));
            previous = ShapeOf(level);
            if (options.log) options.log(fmt::format("level {:3}  {:18} {}", number, previous, how));
            // The level is moved away here, so its shape and the log line have to be taken before.
            file.levels.push_back(std::move(level));
        }
        // With a small count the later locations get no levels and no file.
        if (!file.levels.empty()) files.push_back(std::move(file));
    }
    return files;
}

}  // namespace levels
