/*
 * Sums the points a win adds on top of the play score, from leftover cards and from the grid.
 */
#include "table/rules/end_count.h"

#include <algorithm>

#include "table/rules/score.h"

namespace table::rules {

int EndCountPoints(std::span<const ItemCard> cards, int countPackCard, int bonusCardsLeft) {
    const auto counted = static_cast<int>(std::ranges::count_if(cards, IsCountedCard));
    // Three stock cards, ten counted cards and one bonus card give 900 + 2000 + 2000 = 4900; a
    // negative count adds nothing.
    return COUNT_POINTS_PER_STOCK_CARD * std::max(countPackCard, 0) + COUNT_POINTS_PER_PILE_CARD * counted +
           COUNT_POINTS_PER_BONUS_CARD * std::max(bonusCardsLeft, 0);
}

int GridEndBonus(std::span<const ItemCard> cards) {
    int points = 0;
    for (const ItemCard& card : cards) {
        if (card.OnGrid()) points += EndBonus(card);
    }
    return points;
}

}  // namespace table::rules
