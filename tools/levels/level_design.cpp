/*
 * Turns a level number, a hardness and a seed into a level that can be checked and tuned.
 * ChooseMechanics draws how many of each mechanic to use, and Design spreads them over the given
 * cells, retrying until everything has a place and ReachFault finds nothing out of reach. SetStock
 * and StockOf manage the face-down cards off the grid, whose number can be changed later without
 * touching the layout. Every draw follows from the seed, so adding, removing or reordering a draw
 * changes the levels that come out.
 */
#include "level_design.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "content_rules.h"
#include "goals.h"
#include "platform/device.h"
#include "schedule.h"
#include "table/rules/assist_search.h"
#include "table/rules/cover.h"

namespace levels {
namespace {

using namespace table;

constexpr int PLACEMENT_TRIES = 30;
constexpr int DECK_FACES = 26;
constexpr std::array FAIRIES{UnderCard::GreenFay, UnderCard::BlueFay, UnderCard::RedFay};
constexpr std::array COLOURED_LOCKS{
    std::pair{StateCard::LockGreen, StateCard::KeyGreen}, std::pair{StateCard::LockPink, StateCard::KeyPink},
    std::pair{StateCard::LockYellow, StateCard::KeyYellow}, std::pair{StateCard::LockBlue, StateCard::KeyBlue}};

/// True with a chance of `percent` in a hundred.
bool Chance(platform::Random& r, int percent) {
    // Range leaves out its upper end, so the draw is 0 to 99: 22 percent is true for 0 to 21, 0
    // never and 100 always. The clamp lets callers pass sums that run below 0 or above 100.
    return r.Range(0, 100) < std::clamp(percent, 0, 100);
}

// Both ends are included, unlike Range.
int Pick(platform::Random& r, int from, int to) {
    return r.Range(from, to + 1);
}

/// How many cards lie over a slot, directly or through others: how deep it is buried.
int Depth(const std::vector<ItemCard>& grid, std::size_t slot) {
    rules::Slots all(grid.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    return static_cast<int>(rules::SearchNuisanceCards(grid, all, slot).size());
}

/// Where a level puts its fairies: around a depth that the hardness asks for, spread apart or side by side, or
/// on the places the drawing marks.
std::vector<std::size_t> FairySlots(const std::vector<ItemCard>& grid, const std::vector<Cell>& cells, int count,
                                    int hardness, platform::Random& r) {
    std::vector<std::size_t> order(grid.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<int> depth(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        depth[i] = Depth(grid, i);
    // Slots from the least to the most buried. The stable sort keeps slots of equal depth in grid
    // order, so the result is the same on every run.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return depth[i]; });
    // The window of depths to draw from: a fifth of the cards, placed higher or lower by the hardness.
    const double middle = std::clamp(0.55 + 0.12 * hardness + 0.1 * (r.Value() - 0.5), 0.05, 0.95);
    const int n = static_cast<int>(grid.size());
    const int width = std::max(count + 1, n / 5);
    // With 40 cards, 2 fairies, hardness 0 and no jitter, the middle is 22 and the width 8, so the
    // window covers ranks 18 to 25. The clamp slides a window near either end back inside rather
    // than cutting it short.
    const int from = std::clamp(static_cast<int>(middle * n) - width / 2, 0, std::max(n - width, 0));
    std::vector<std::size_t> pool(order.begin() + from, order.begin() + std::min(from + width, n));
    std::vector<std::size_t> marked;
    for (const std::size_t i : pool) {
        if (cells[i].prize) marked.push_back(i);
    }
    // The marked places replace the pool only if there are enough of them in the window for all
    // fairies, and then only half the time.
    if (static_cast<int>(marked.size()) >= count && r.Range(0, 2) == 0) pool = marked;
    const bool spread = r.Range(0, 2) == 0;
    std::vector<std::size_t> chosen;
    // Ends early when the pool runs dry, so the result can be shorter than `count`.
    while (static_cast<int>(chosen.size()) < count && !pool.empty()) {
        // This draw is made even when the spread choice below replaces it.
        auto k = static_cast<std::size_t>(r.Range(0, static_cast<int>(pool.size())));
        if (spread && !chosen.empty()) {
            // The candidate farthest from the fairies chosen so far.
            const auto distance = [&](std::size_t i) {
                // Only a starting value above any distance on the grid; the loop brings it down to
                // the nearest chosen fairy.
                int nearest = 1000;
                for (const std::size_t c : chosen) {
                    nearest = std::min(nearest, std::abs(Number(grid[i].row) - Number(grid[c].row)) +
                                                    std::abs(Number(grid[i].column) - Number(grid[c].column)));
                }
                return nearest;
            };
            k = static_cast<std::size_t>(std::ranges::max_element(pool, {}, distance) - pool.begin());
        }
        chosen.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return chosen;
}

}  // namespace

std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    // splitmix64 over the three numbers.
    std::uint64_t z = seed ^ (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

NameCard RandomFace(std::uint64_t& state) {
    // The caller's state moves on with each call, so repeated calls give a sequence that depends
    // only on the first state.
    state = MixSeed(state, 1);
    return static_cast<NameCard>(state % DECK_FACES);
}

// The odds below are the plan's, in percent, and the counts drawn for each mechanic: obstacles grow likelier
// with the location and the hardness (`rise`), fairies more numerous and covered cards more often face down.
Mechanics ChooseMechanics(int level, int hardness, std::uint64_t seed) {
    constexpr int MOST_FAIRIES = 4;
    constexpr int MOST_RISE = 60;
    // Stays within the lengths that have a goal text, for plain streaks (up to 10) and blue ones
    // (up to 8) alike.
    constexpr int LONGEST_STREAK_ASKED = 7;
    constexpr int COLOURED_LOCK_PERCENT = 60;
    constexpr int MOST_FACE_DOWN_PERCENT = 95;
    platform::Random r(seed);
    Mechanics m;
    m.hardness = hardness;
    const int location = (level - 1) / LEVELS_PER_LOCATION + 1;
    // Location 5 at hardness 1 gives 20 + 8 = 28, which makes a bandage 20 + 14 = 34 percent
    // likely. A negative hardness can bring it below 0 and so lower the odds.
    const int rise = std::min(location * 4 + hardness * 8, MOST_RISE);
    m.fairies = Pick(r, 1, std::min(2 + location / 3 + hardness / 2, MOST_FAIRIES));
    // Location 5 at hardness 0 gives 55, and the draw moves that to anywhere from 40 to 70.
    m.faceDownPercent = std::clamp(25 + location * 6 + hardness * 10 + r.Range(-15, 16), 0, MOST_FACE_DOWN_PERCENT);
    // The level test comes first, so a mechanic not yet introduced uses up no draw.
    if (level >= FIRST_BONUS && Chance(r, 30 - hardness * 6)) m.bonusCards = Pick(r, 1, 2);
    if (level >= FIRST_BLUE && Chance(r, 22)) m.blue = true;
    if (level >= FIRST_BANDAGE && Chance(r, 20 + rise / 2)) m.bandages = Pick(r, 1, 2 + hardness / 2);
    if (level >= FIRST_COMBO && Chance(r, 22)) {
        // In location 6 the longest streak drawn is 3 + 1 + 2 = 6.
        m.combo =
            Pick(r, SHORTEST_STREAK_GOAL, std::min(SHORTEST_STREAK_GOAL + 1 + location / 3, LONGEST_STREAK_ASKED));
        m.comboBlue = m.blue && level >= FIRST_BLUE_COMBO;
        // A blue card beside a plain streak goal has no goal text: one of them gives way.
        if (m.blue && !m.comboBlue) m.combo = 0;
    }
    if (level >= FIRST_VINE && Chance(r, 18 + rise / 2)) {
        m.vines = Pick(r, 1, 3 + hardness / 2);
        m.machetes = Pick(r, 1, 3);
    }
    if (level >= FIRST_LOCK && Chance(r, 18 + rise / 2)) {
        // Either coloured or plain locks, not both in one level.
        if (level >= FIRST_COLOURED_LOCK && Chance(r, COLOURED_LOCK_PERCENT)) {
            m.colouredLocks = Pick(r, 1, 2);
        } else {
            m.locks = Pick(r, 1, 3);
        }
    }
    // The two mechanics without a tutorial still have a level of their own to appear on first.
    if (level == FIRST_COLOURED_LOCK) {
        // Overrides whatever was drawn, since LevelFaults demands coloured locks on this very
        // level.
        m.locks = 0;
        m.colouredLocks = 1;
    }
    if (level == FIRST_BLUE_COMBO) {
        m.blue = true;
        m.combo = SHORTEST_STREAK_GOAL;
        m.comboBlue = true;
    }
    if (level >= FIRST_BRANCH && Chance(r, 15 + rise / 2)) m.branches = Pick(r, 1, 2 + hardness / 2);
    if (level >= FIRST_CHAIN && Chance(r, 15 + rise / 2)) m.chains = Pick(r, 1, 2 + hardness / 2);
    return m;
}

int StockOf(const LevelObject& level) {
    // The pile card is also off the grid but lies open, so the status test keeps it out of the
    // count.
    return static_cast<int>(std::ranges::count_if(
        level.cards, [](const ItemCard& c) { return !c.OnGrid() && c.status == StatusCard::CardBack; }));
}

void SetStock(LevelObject& level, int stock, std::uint64_t seed) {
    // Clears the old stock first, so calling this again replaces the stock instead of adding to
    // it.
    std::erase_if(level.cards, [](const ItemCard& c) { return !c.OnGrid() && c.status == StatusCard::CardBack; });
    std::uint64_t state = seed;
    for (int k = 0; k < stock; ++k) {
        ItemCard card;
        // With the same seed a larger stock begins with the faces of a smaller one: stocks of 5
        // and 8 share their first five.
        card.card = RandomFace(state);
        card.status = StatusCard::CardBack;
        level.cards.push_back(card);
    }
}

std::optional<LevelObject> Design(const std::vector<Cell>& cells, const Mechanics& m, std::uint64_t seed) {
    platform::Random r(seed);
    for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
        std::vector<ItemCard> grid;
        // The faces have their own state for each attempt, while `r` simply runs on, so every
        // retry places things differently.
        std::uint64_t faces = MixSeed(seed, 7, static_cast<std::uint64_t>(attempt));
        for (const Cell& c : cells) {
            ItemCard card;
            card.card = RandomFace(faces);
            card.row = static_cast<RowCard>(c.row);
            card.column = static_cast<ColumnCard>(c.column);
            card.layer = c.layer;
            grid.push_back(card);
        }
        // Needs a loop of its own: whether a card is covered is known only once all cards are on
        // the grid.
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (rules::IsCovered(grid, i))
                grid[i].status = Chance(r, m.faceDownPercent) ? StatusCard::CardBack : StatusCard::Block;
        }
        // The slots that still have no mechanic. Fairies and `take` remove theirs, so no card gets
        // two.
        std::vector<std::size_t> plain(grid.size());
        std::iota(plain.begin(), plain.end(), std::size_t{0});
        const auto take = [&](bool coveredOnly) -> std::optional<std::size_t> {
            std::vector<std::size_t> pool;
            for (const std::size_t i : plain) {
                if (!coveredOnly || rules::IsCovered(grid, i)) pool.push_back(i);
            }
            if (pool.empty()) return std::nullopt;
            const std::size_t slot = pool[static_cast<std::size_t>(r.Range(0, static_cast<int>(pool.size())))];
            std::erase(plain, slot);
            return slot;
        };
        const std::vector<std::size_t> fairies = FairySlots(grid, cells, m.fairies, m.hardness, r);
        for (std::size_t k = 0; k < fairies.size(); ++k) {
            // The kinds go round in turn, so a fourth fairy is of the first kind again.
            grid[fairies[k]].under = FAIRIES[k % FAIRIES.size()];
            grid[fairies[k]].type = TypeCard::Gold;
            std::erase(plain, fairies[k]);
        }
        bool placed = true;
        const auto mark = [&](StateCard state, bool coveredOnly) {
            const auto slot = take(coveredOnly);
            if (!slot) {
                // A missing slot only sets the flag; the attempt is dropped further down, before a
                // level is built from it.
                placed = false;
                return;
            }
            grid[*slot].state = state;
        };
        if (m.blue) {
            // The blue card has to lie under another card, unlike the other mechanics, which may
            // go anywhere.
            if (const auto slot = take(true)) {
                grid[*slot].type = TypeCard::Blue;
            } else {
                placed = false;
            }
        }
        for (int k = 0; k < m.bandages; ++k)
            mark(StateCard::Bandage, false);
        for (int k = 0; k < m.vines; ++k)
            mark(StateCard::Liana, false);
        for (int k = 0; k < m.machetes && m.vines > 0; ++k)
            mark(StateCard::Machete, false);
        for (int k = 0; k < m.locks; ++k)
            mark(StateCard::Lock, false);
        // One key serves all plain locks, so three locks take four slots.
        if (m.locks > 0) mark(StateCard::Key, false);
        for (int colour = 0; colour < m.colouredLocks; ++colour) {
            // The colour is drawn anew each time and may repeat; each round adds one or two locks
            // and a key to match.
            const auto& [lock, key] = COLOURED_LOCKS[static_cast<std::size_t>(r.Range(0, 4))];
            for (int k = Pick(r, 1, 2); k > 0; --k)
                mark(lock, false);
            mark(key, false);
        }
        for (int k = 0; k < m.branches; ++k)
            mark(static_cast<StateCard>(Number(StateCard::Branch1) + Pick(r, 1, 5)), false);
        for (int k = 0; k < m.chains; ++k)
            mark(static_cast<StateCard>(Number(StateCard::Chain1) + Pick(r, 0, 2)), false);
        if (!placed) continue;

        LevelObject out;
        out.cards = grid;
        ItemCard pile;
        pile.card = RandomFace(faces);
        pile.status = StatusCard::RightOpen;
        out.cards.push_back(pile);
        // A stock of one card is only a start; TuneLevel has TuneStock settle the level's stock
        // afterwards.
        SetStock(out, 1, MixSeed(seed, 9));
        out.combo = m.combo;
        out.comboBlue = m.comboBlue;
        // Has to follow the cards and both streak fields, because TargetOf reads them all.
        out.levelTarget = TargetOf(out);
        for (int k = 0; k < m.bonusCards; ++k)
            out.bonusCards.push_back(BonusCard{});
        // Placeholder thresholds until the tuning sets them.
        out.progress1Star = 1;
        out.progress2Star = 2;
        out.progress3Star = 3;
        // Rejects layouts where, say, a key lies under the lock it should open, and tries again.
        if (ReachFault(out).empty()) return out;
    }
    // After 30 failed attempts the caller gets nothing, and TuneLevel answers by lowering the
    // hardness.
    return std::nullopt;
}

}  // namespace levels
