/*
 * Applies the obstacle rules by rewriting the state of the cards. A freed card becomes Normal, and
 * that state is what later calls read to skip it. Keys and vines are resolved across the whole
 * level in one pass, while branches and chains keep their current stage in a separate StagedCard
 * list. That list comes from StagedCardsAtDeal and has to be built before StepStages can move
 * anything.
 */
#include "table/rules/obstacles.h"

#include <algorithm>
#include <array>
#include <utility>

namespace table::rules {
namespace {

constexpr std::array<std::pair<StateCard, StateCard>, 5> KEY_LOCKS{{
    {StateCard::Key, StateCard::Lock},
    {StateCard::KeyGreen, StateCard::LockGreen},
    {StateCard::KeyPink, StateCard::LockPink},
    {StateCard::KeyYellow, StateCard::LockYellow},
    {StateCard::KeyBlue, StateCard::LockBlue},
}};

/// Vine segments by the number of machete cards in the level; none or more than the table holds gives the most.
constexpr std::array<int, 7> VINE_SEGMENTS{17, 8, 12, 12, 12, 14, 14};
constexpr int MOST_VINE_SEGMENTS = 17;

// Relies on the states between `first` and `last` having consecutive numbers, as StartingStage
// does too.
bool InRange(StateCard state, StateCard first, StateCard last) {
    return Number(state) >= Number(first) && Number(state) <= Number(last);
}

}  // namespace

bool IsKey(StateCard state) {
    return std::ranges::any_of(KEY_LOCKS, [state](const auto& pair) { return pair.first == state; });
}

bool IsLock(StateCard state) {
    return std::ranges::any_of(KEY_LOCKS, [state](const auto& pair) { return pair.second == state; });
}

bool BlocksCard(StateCard state) {
    return IsLock(state) || state == StateCard::Liana || StageKindOf(state).has_value();
}

std::optional<StateCard> LockOpenedBy(StateCard key) {
    const auto found = std::ranges::find(KEY_LOCKS, key, &std::pair<StateCard, StateCard>::first);
    if (found == KEY_LOCKS.end()) return std::nullopt;
    return found->second;
}

std::vector<std::size_t> PlayKey(std::span<ItemCard> cards, std::size_t key) {
    const std::optional<StateCard> lock = LockOpenedBy(cards[key].state);
    std::vector<std::size_t> opened;
    // A card that is no key is left as it was and opens nothing.
    if (!lock) return opened;
    cards[key].state = StateCard::Normal;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].state != *lock) continue;
        cards[i].state = StateCard::Normal;
        opened.push_back(i);
    }
    return opened;
}

void TakeOffBandage(ItemCard& card) {
    if (card.state == StateCard::Bandage) card.state = StateCard::Normal;
}

int VineSegmentsAtDeal(int machetes) {
    // The range is checked on the signed count, as a negative one would become a huge index after
    // the cast.
    if (machetes < 0 || machetes >= static_cast<int>(VINE_SEGMENTS.size())) return MOST_VINE_SEGMENTS;
    return VINE_SEGMENTS[static_cast<std::size_t>(machetes)];
}

// With 2 machetes and 12 segments the cuts leave 6, then 0. With 5 and 14 the integer shares are
// 2, 3, 3, 3 and 3, so the remainder falls to later machetes and the last, dividing by 1, takes
// all that is left.
std::optional<VineCut> PlayMachete(std::span<ItemCard> cards, std::size_t machete, Vines& vines) {
    // Also keeps the division below from meeting a zero count; the card's state stays as it is.
    if (vines.countMachete <= 0) return std::nullopt;
    cards[machete].state = StateCard::Normal;
    VineCut cut{.before = vines.currentLiana,
                .after = vines.currentLiana - vines.currentLiana / vines.countMachete,
                .vines = {}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].state != StateCard::Liana) continue;
        cut.vines.push_back(i);
        // Vines bind until no segment is left, then all of them let go together.
        if (cut.after <= 0) cards[i].state = StateCard::Normal;
    }
    // Lowered after the share was taken, because the striking machete is one of the divisors.
    --vines.countMachete;
    vines.currentLiana = cut.after;
    return cut;
}

std::optional<StageKind> StageKindOf(StateCard state) {
    if (InRange(state, StateCard::Branch1, StateCard::Branch8)) return StageKind::Branch;
    if (InRange(state, StateCard::Chain1, StateCard::Chain3)) return StageKind::Chain;
    return std::nullopt;
}

int StartingStage(StateCard state) {
    const std::optional<StageKind> kind = StageKindOf(state);
    if (!kind) return 0;
    const StateCard first = *kind == StageKind::Branch ? StateCard::Branch1 : StateCard::Chain1;
    // Branch3 gives 3; Chain1 gives 1.
    return Number(state) - Number(first) + 1;
}

std::vector<StagedCard> StagedCardsAtDeal(std::span<const ItemCard> cards) {
    std::vector<StagedCard> staged;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (const int stage = StartingStage(cards[i].state); stage > 0) {
            // The index is zero-based, so a card dealt at stage 1 starts at 0 and the first grid
            // play frees it.
            staged.push_back({.slot = i, .index = stage - 1});
        }
    }
    return staged;
}

// A card dealt as Branch3 starts at index 2; grid plays bring it to 1, then 0, and the third frees
// it. A stock draw in between puts one step back.
std::vector<StageChange> StepStages(std::span<ItemCard> cards, std::span<StagedCard> staged, int n) {
    std::vector<StageChange> changes;
    for (StagedCard& card : staged) {
        ItemCard& slot = cards[card.slot];
        const std::optional<StageKind> kind = StageKindOf(slot.state);
        // Freed cards stay in the list, and their Normal state passes them over.
        if (!kind) continue;
        // The highest index follows from the state, which stays at the starting stage until the card is freed.
        const int maxIndex = StartingStage(slot.state) - 1;
        const int wanted = card.index + n;
        // A card already at its starting stage does not grow on a draw and reports no change.
        if (wanted > maxIndex) continue;
        StageChange change{.slot = card.slot,
                           .kind = *kind,
                           .previous = card.index,
                           .shown = std::clamp(wanted, 0, maxIndex),
                           .freed = wanted < 0};
        if (change.freed) {
            // The state alone records the release; the index is left at its old value.
            slot.state = StateCard::Normal;
        } else {
            card.index = change.shown;
        }
        changes.push_back(change);
    }
    return changes;
}

}  // namespace table::rules
