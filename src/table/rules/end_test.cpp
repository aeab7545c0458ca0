/*
 * Judges the table once a move has settled. HasMove looks for a playable grid card, and its answer
 * reaches VerifyEnd through AfterMove together with the stock, fairy and goal counts. ExitLevel
 * settles the attempt when moves run out or the player gives up.
 */
#include "table/rules/end_test.h"

#include <algorithm>
#include <array>

#include "table/rules/play_rule.h"
#include "table/rules/uncover.h"

namespace table::rules {
namespace {

constexpr std::array UNLOCKED_STATES{StateCard::Key,       StateCard::KeyBlue, StateCard::KeyGreen, StateCard::KeyPink,
                                     StateCard::KeyYellow, StateCard::Machete, StateCard::Normal};

}  // namespace

bool HasMove(std::span<const ItemCard> cards, const std::function<bool(std::size_t)>& enabled, int pileValue,
             int bonusValue) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Enabled is asked before the fit, so a covered joker does not pass for a move.
        if (!cards[i].OnGrid() || !enabled(i)) continue;
        if (CanPlay(cards[i].value, pileValue) || CanPlay(cards[i].value, bonusValue)) return true;
    }
    return false;
}

bool HasMove(std::span<const ItemCard> cards, int pileValue, int bonusValue) {
    return HasMove(
        cards, [cards](std::size_t i) { return IsFree(cards, i); }, pileValue, bonusValue);
}

EndOfMove VerifyEnd(const AfterMove& table) {
    // With no fairy left the goals decide at once, even if moves or stock cards remain.
    if (table.moveExists || table.countPackCard > 0 || table.countPrizeCard == 0) {
        if (table.countPrizeCard > 0) return EndOfMove::PlayOn;
        return table.goalsMet ? EndOfMove::Win : EndOfMove::Lose;
    }
    // Reached with a fairy left but neither a move nor a stock card, so only a held card keeps
    // play going.
    return table.cardHeldAside ? EndOfMove::PlayOn : EndOfMove::Lose;
}

bool IsUnlockedState(StateCard state) {
    return std::ranges::find(UNLOCKED_STATES, state) != UNLOCKED_STATES.end();
}

int LockedLeftCards(std::span<const ItemCard> cards) {
    // Bandage is not among the unlocked states, so a bandaged card counts as locked here although
    // BlocksCard lets it through.
    return static_cast<int>(
        std::ranges::count_if(cards, [](const ItemCard& c) { return c.isCardOnField && !IsUnlockedState(c.state); }));
}

AttemptEnd ExitLevel(bool giveUp, int countPrizeCard, bool goalsMet) {
    if (countPrizeCard > 0) return giveUp ? AttemptEnd::Lose : AttemptEnd::Continue;
    return goalsMet ? AttemptEnd::Win : AttemptEnd::Lose;
}

}  // namespace table::rules
