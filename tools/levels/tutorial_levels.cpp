/*
 * Builds the tutorial levels from a table of plans, each naming a shape, the obstacle or card to
 * teach and its index in the deal. LayTutorial places obstacles, fairies and the pile on the shape
 * without faces, then LayWinningLine plays the level forward under the game's rules and gives each
 * card a fitting face at the moment it is played. The stock is written down in the order the line
 * draws it, so the finished level can be won by repeating that line. One random generator, seeded
 * per call, feeds all choices, so adding or moving a draw changes the levels laid from the same
 * seed.
 */
#include "tutorial_levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "goals.h"
#include "level_design.h"
#include "platform/device.h"
#include "table/rules/cover.h"
#include "table/rules/obstacles.h"
#include "table/rules/uncover.h"

namespace levels {
namespace {

using namespace table;

// Added behind the stock the winning line uses, so a player may stray from that line by a few
// draws.
constexpr int SPARE_STOCK = 3;
constexpr int RANKS = RANKS_PER_COLOUR;
constexpr int TUTORIAL_COMBO = 3;
constexpr int FAIRY_COUNT = 2;

// The rows are filled by position, so a new or moved field means changing each row too.
struct Plan {
    int level;
    const char* shape;
    const char* note;
    /// The card the tutorial lifts, laid at this index; -1 when it lifts none.
    int lifted;
    /// The state or type the lifted card carries.
    StateCard state;
    TypeCard type;
    /// The lifted card is the first play, so that it fits the pile at the deal.
    bool firstPlay;
    int bonusCards;
    // The streak the line must reach before it frees the last fairy; 0 asks for none.
    int combo;
    /// Further obstacles away from the lifted card: a key for a lock, vines for a machete.
    StateCard companion;
    int companions;
};

// clang-format off
const std::vector<Plan>& Plans() {
    // Static because PlanOf hands out references into it. A row's lifted index must be smaller
    // than the number of cards in its shape.
    static const std::vector<Plan> plans{
        {6, "peak_twin", "a joker on the bonus stack", -1, StateCard::Normal, TypeCard::Normal, false, 1, 0, StateCard::Normal, 0},
        {7, "bridge_arch", "magic cards", -1, StateCard::Normal, TypeCard::Normal, false, 1, 0, StateCard::Normal, 0},
        {8, "heart_small", "the blue card", 0, StateCard::Normal, TypeCard::Blue, false, 1, 0, StateCard::Normal, 0},
        {12, "flower_daisy", "bandages", 7, StateCard::Bandage, TypeCard::Normal, true, 1, 0, StateCard::Bandage, 1},
        {15, "fish", "a streak", 8, StateCard::Normal, TypeCard::Normal, true, 0, TUTORIAL_COMBO, StateCard::Normal, 0},
        {21, "castle", "vines and their machete", 38, StateCard::Machete, TypeCard::Normal, true, 1, 0, StateCard::Liana, 3},
        {26, "ring_double", "a lock and its key", 4, StateCard::Lock, TypeCard::Normal, false, 1, 0, StateCard::Key, 1},
        {34, "tree_pine", "branches", 10, StateCard::Branch3, TypeCard::Normal, false, 1, 0, StateCard::Normal, 0},
        {39, "tower_twin", "chains", 16, StateCard::Chain2, TypeCard::Normal, false, 1, 0, StateCard::Normal, 0},
    };
    return plans;
}
// clang-format on

const Plan& PlanOf(int level) {
    const auto found = std::ranges::find(Plans(), level, &Plan::level);
    if (found == Plans().end()) throw std::logic_error(fmt::format("level {} is no built tutorial", level));
    return *found;
}

/// Faces dealt so far, so that a laid level looks like it came from a deck: each face used as evenly as can be.
class FaceCount {
  public:
    explicit FaceCount(platform::Random& r) : r_(r) {}

    /// The less used colour of a rank.
    NameCard Face(int rank) {
        const auto red = static_cast<std::size_t>(rank);
        const std::size_t black = red + RANKS;
        // Faces are numbered with the red ranks first and the black ones RANKS later. Chance is
        // asked only when both colours are used equally.
        const bool pickRed = used_[red] != used_[black] ? used_[red] < used_[black] : r_.Range(0, 2) == 0;
        const std::size_t face = pickRed ? red : black;
        ++used_[face];
        return static_cast<NameCard>(face);
    }
    /// The less used of the two ranks that fit `rank`.
    int Neighbour(int rank) {
        // Ranks form a ring, so the neighbours of 0 are 1 and RANKS - 1; adding RANKS before
        // subtracting keeps the remainder from going negative.
        const int up = (rank + 1) % RANKS;
        const int down = (rank + RANKS - 1) % RANKS;
        if (Uses(up) != Uses(down)) return Uses(up) < Uses(down) ? up : down;
        return r_.Range(0, 2) == 0 ? up : down;
    }
    /// One of the least used ranks.
    int Rarest() {
        std::vector<int> rarest;
        for (int rank = 0; rank < RANKS; ++rank) {
            // A rank used less than those gathered starts the list afresh and an equal one joins
            // it, so the list is never empty at the end.
            if (rarest.empty() || Uses(rank) < Uses(rarest.front()))
                rarest = {rank};
            else if (Uses(rank) == Uses(rarest.front()))
                rarest.push_back(rank);
        }
        return rarest[static_cast<std::size_t>(r_.Range(0, static_cast<int>(rarest.size())))];
    }

  private:
    int Uses(int rank) const {
        return used_[static_cast<std::size_t>(rank)] + used_[static_cast<std::size_t>(rank + RANKS)];
    }

    // Shared with the caller, so face choices and play choices draw from one sequence.
    platform::Random& r_;
    std::array<int, 2 * RANKS> used_{};
};

/// Lays faces along one line of plays from the deal until every fairy is free and the goals are met.
void LayWinningLine(LevelObject& level, std::size_t gridCount, std::optional<std::size_t> first, platform::Random& r) {
    // A copy to play on: its cards lose obstacles and leave the grid, while the level keeps the
    // deal as it was set up and receives only the faces.
    std::vector<ItemCard> cards(level.cards.begin(), level.cards.begin() + static_cast<std::ptrdiff_t>(gridCount));
    std::vector<bool> laid(gridCount, false);
    const auto machetes = static_cast<int>(std::ranges::count(cards, StateCard::Machete, &ItemCard::state));
    rules::Vines vines{.countMachete = machetes, .currentLiana = rules::VineSegmentsAtDeal(machetes)};
    std::vector<rules::StagedCard> staged = rules::StagedCardsAtDeal(cards);
    std::vector<ItemCard> stock;
    FaceCount faces(r);
    int pile = faces.Rarest();
    // Kept because pile moves on with each play, while the pile card's face is written only after
    // the line is done.
    const int pileRank = pile;
    int streak = 0;
    int longest = 0;
    // Starts true when there is no blue card, so that this goal does not hold back the last fairy.
    bool bluePlayed = std::ranges::none_of(cards, [](const ItemCard& c) { return c.type == TypeCard::Blue; });
    // The first run aims at least one past the combo, so a combo of 3 gives a goal of 4 or more
    // and the streak is met before a draw can break it.
    int chainGoal = std::max(level.combo + 1, r.Range(3, 6));
    // Turns a card of the given rank onto the pile, records it for the stock and starts a new run.
    // Staged cards step back only on a plain draw, not when a bandage turns the stock, which
    // matches how SimTable plays.
    const auto draw = [&](int rank, bool stepStages) {
        ItemCard card;
        card.card = faces.Face(rank);
        card.status = StatusCard::CardBack;
        stock.push_back(card);
        if (stepStages) rules::StepStages(cards, staged, +1);
        pile = rank;
        streak = 0;
        chainGoal = r.Range(2, 6);
    };
    const auto fairiesLeft = [&] {
        return std::ranges::count_if(cards, [](const ItemCard& c) { return c.OnGrid() && IsFairy(c.under); });
    };
    std::optional<std::size_t> next = first;
    while (fairiesLeft() > 0) {
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < gridCount; ++i) {
            if (!rules::IsFree(cards, i)) continue;
            const bool lastFairy = IsFairy(cards[i].under) && fairiesLeft() == 1;
            // The last fairy waits until the blue card is played and the streak reached, as
            // freeing it ends the line and would leave a goal unmet.
            if (lastFairy && (!bluePlayed || longest < level.combo)) continue;
            free.push_back(i);
        }
        if (free.empty())
            throw std::logic_error(fmt::format("the line of plays is stuck on level {}", level.description));
        // The argument of value_or is worked out even when next is set, so a random number is used
        // up either way.
        const std::size_t slot =
            next.value_or(free[static_cast<std::size_t>(r.Range(0, static_cast<int>(free.size())))]);
        next.reset();
        // Comes before the face is laid, so that the card is fitted to the new pile. It cannot
        // come between a bandage and its card, because the bandage's draw has just set the streak
        // to 0 and the goal to at least 2.
        if (streak >= chainGoal) draw(faces.Rarest(), true);
        // Only a card whose bandage has just come off arrives here with a face already; it must
        // keep it, since the stock card was chosen to fit it.
        if (!laid[slot]) {
            const int rank = faces.Neighbour(pile);
            level.cards[slot].card = faces.Face(rank);
            cards[slot].card = level.cards[slot].card;
            laid[slot] = true;
        }
        const int rank = CardValue(cards[slot].card);
        ItemCard& card = cards[slot];
        if (card.state == StateCard::Bandage) {
            // The bandage comes off and the stock turns a card that the bandaged card fits next.
            rules::TakeOffBandage(card);
            // If the bandaged card has rank 5, the stock turns a 4 or a 6, whichever is used less,
            // and the card itself is played in the next round.
            draw(faces.Neighbour(rank), false);
            next = slot;
            continue;
        }
        if (rules::IsKey(card.state)) {
            rules::PlayKey(cards, slot);
        } else if (card.state == StateCard::Machete) {
            rules::PlayMachete(cards, slot, vines);
        }
        rules::StepStages(cards, staged, -1);
        if (card.type == TypeCard::Blue) bluePlayed = true;
        card.LeaveGrid();
        pile = rank;
        longest = std::max(longest, ++streak);
    }
    level.cards[gridCount].card = faces.Face(pileRank);
    // The line stops as soon as no fairy is left, so cards it did not need still lack a face and
    // take the rarest ones.
    for (std::size_t i = 0; i < gridCount; ++i) {
        if (!laid[i]) level.cards[i].card = faces.Face(faces.Rarest());
    }
    for (int k = 0; k < SPARE_STOCK; ++k)
        draw(faces.Rarest(), false);
    // Keeps the grid and the pile card, then appends the stock in the order drawn. Turning it from
    // the front gives the line its cards in turn, with the spares last.
    level.cards.resize(gridCount + 1);
    level.cards.insert(level.cards.end(), stock.begin(), stock.end());
}

}  // namespace

std::vector<int> BuiltTutorials() {
    std::vector<int> levels;
    for (const Plan& p : Plans())
        levels.push_back(p.level);
    return levels;
}

const char* TutorialShape(int level) {
    return PlanOf(level).shape;
}

// Throws for a level number without a plan. Roles are handed out by slot first, the lifted card is
// moved to its index next, and faces come last because the winning line depends on the obstacles.
LevelObject LayTutorial(int number, const Shape& shape, std::uint64_t seed) {
    const Plan& plan = PlanOf(number);
    platform::Random r(seed);
    const std::vector<Cell> cells = Placement(shape, 0);
    std::vector<ItemCard> grid;
    for (const Cell& c : cells) {
        ItemCard card;
        card.row = static_cast<RowCard>(c.row);
        card.column = static_cast<ColumnCard>(c.column);
        card.layer = c.layer;
        grid.push_back(card);
    }
    std::vector<std::size_t> open;
    std::vector<std::size_t> covered;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const bool isCovered = rules::IsCovered(grid, i);
        // Covered cards show their faces dimmed, so that a new player sees what is coming.
        if (isCovered) grid[i].status = StatusCard::Block;
        (isCovered ? covered : open).push_back(i);
    }
    // Removes the slot it picks, so no card gets two roles. The pool must not be empty.
    const auto takeFrom = [&](std::vector<std::size_t>& pool) {
        const auto k = static_cast<std::size_t>(r.Range(0, static_cast<int>(pool.size())));
        const std::size_t slot = pool[k];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        return slot;
    };
    std::optional<std::size_t> lifted;
    if (plan.lifted >= 0) {
        // Taken from the uncovered cards, so nothing lies on the card the tutorial points at when
        // the level starts.
        lifted = takeFrom(open);
        grid[*lifted].state = plan.state;
        grid[*lifted].type = plan.type;
    }
    for (int k = 0; k < FAIRY_COUNT; ++k) {
        const std::size_t slot = takeFrom(covered);
        grid[slot].under = k == 0 ? UnderCard::GreenFay : UnderCard::RedFay;
        grid[slot].type = TypeCard::Gold;
    }
    for (int k = 0; k < plan.companions; ++k) {
        // A key lies open beside its lock; vines and further bandages lie under other cards.
        std::vector<std::size_t>& pool = plan.companion == StateCard::Key ? open : covered;
        grid[takeFrom(pool)].state = plan.companion;
    }
    // Swaps whole records, so each card keeps its row, column and layer and only its index
    // changes. It has to follow all uses of open and covered, which hold indexes from before the
    // swap.
    if (lifted && plan.lifted < static_cast<int>(grid.size()))
        std::swap(grid[*lifted], grid[static_cast<std::size_t>(plan.lifted)]);

    LevelObject level;
    level.description = fmt::format("{}: {}", shape.name, plan.note);
    level.cards = grid;
    // Goes directly behind the grid, since LayWinningLine writes the pile's face at index
    // gridCount and appends the stock after it.
    ItemCard pile;
    pile.status = StatusCard::RightOpen;
    level.cards.push_back(pile);
    level.combo = plan.combo;
    for (int k = 0; k < plan.bonusCards; ++k)
        level.bonusCards.push_back(BonusCard{});
    level.levelTarget = TargetOf(level);
    const std::optional<std::size_t> first =
        plan.firstPlay ? std::optional<std::size_t>(static_cast<std::size_t>(plan.lifted)) : std::nullopt;
    LayWinningLine(level, grid.size(), first, r);
    // Token thresholds: a score of 3 already reaches all of them.
    level.progress1Star = 1;
    level.progress2Star = 2;
    level.progress3Star = 3;
    return level;
}

}  // namespace levels
