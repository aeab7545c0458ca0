#pragma once
/// The score count that follows a win: points for the stock cards not drawn, for every counted card that went onto
/// the pile and for the bonus cards not played. The count window animates these steps; this is their sum.
#include <span>

#include "table/item_card.h"

namespace table::rules {

constexpr int COUNT_POINTS_PER_STOCK_CARD = 300;
constexpr int COUNT_POINTS_PER_PILE_CARD = 200;
constexpr int COUNT_POINTS_PER_BONUS_CARD = 2000;

/// A card off the grid that was drawn or played face up: the stock not drawn and the first pile card never count,
/// nor a grid card dealt face down.
constexpr bool IsCountedCard(const ItemCard& card) {
    return !card.OnGrid() && card.status != StatusCard::CardBack && card.status != StatusCard::RightOpen;
}

/// What the count adds to the score of a won attempt.
int EndCountPoints(std::span<const ItemCard> cards, int countPackCard, int bonusCardsLeft);

/// What the cards still lying on the grid add to a win, before the count opens.
int GridEndBonus(std::span<const ItemCard> cards);

}  // namespace table::rules
