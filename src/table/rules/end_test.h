#pragma once
/// The test after every move: is a move left, and is the attempt going on, won or lost.
#include <cstddef>
#include <functional>
#include <span>

#include "table/item_card.h"

namespace table::rules {

/// The bonus value of an empty bonus stack, which matches nothing.
constexpr int NO_BONUS_VALUE = 100;

/// Whether some enabled grid card fits the pile card or the top bonus card; a joker counts only while a grid
/// card is enabled.
bool HasMove(std::span<const ItemCard> cards, const std::function<bool(std::size_t)>& enabled, int pileValue,
             int bonusValue = NO_BONUS_VALUE);

/// The same with the cards the rules leave free, as on a settled table.
bool HasMove(std::span<const ItemCard> cards, int pileValue, int bonusValue = NO_BONUS_VALUE);

enum class EndOfMove { PlayOn, Win, Lose };

struct AfterMove {
    bool moveExists = false;
    int countPackCard = 0;
    int countPrizeCard = 0;
    bool goalsMet = false;
    /// A card held aside by the magic card can still come back onto the pile.
    bool cardHeldAside = false;
};

/// Play goes on while a fairy is left and a move or a stock card is; freeing the last fairy decides at once.
EndOfMove VerifyEnd(const AfterMove& table);

/// Obstacles that do not bind a card left on the field when moves run out.
bool IsUnlockedState(StateCard state);

/// Cards still on the field with a binding obstacle, which decide the continue offers.
int LockedLeftCards(std::span<const ItemCard> cards);

enum class AttemptEnd { Continue, Lose, Win };

/// How an attempt ends when moves run out (`giveUp` false) or the player gives up: with a fairy left the player
/// is offered a continue or loses, with none it is won exactly when the goals are met.
AttemptEnd ExitLevel(bool giveUp, int countPrizeCard, bool goalsMet);

}  // namespace table::rules
