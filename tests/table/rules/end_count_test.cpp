/*
 * Checks the points added when a level ends. EndCountPoints combines the stock and bonus cards
 * left, passed as counts, with the cards in the list that earn points, and GridEndBonus adds up
 * the cards still on the grid. Both read the card records without a table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "table/card_builders.h"
#include "table/rules/end_count.h"

namespace table::rules {
namespace {

using testing::Grid;
using testing::Pile;
using testing::Stock;

ItemCard Played(StatusCard status) {
    ItemCard card = Grid(3, 3, 1);
    card.status = status;
    // Leaves the grid after being built on it, so that it counts as played and its status alone
    // decides whether it earns.
    card.LeaveGrid();
    return card;
}

TEST(EndCount, AddsTheStockLeftTheCountedPileCardsAndTheBonusCardsLeft) {
    // Three stock cards left, two cards played face up, one dimmed, one drawn; the first pile card and a card
    // dealt face down earn nothing.
    ItemCard drawn = Stock(NameCard::Card5Red);
    // The status is what tells a drawn stock card from the untouched one at the end of the list.
    drawn.status = StatusCard::Normal;
    const std::vector<ItemCard> cards{Played(StatusCard::Normal),
                                      Played(StatusCard::Normal),
                                      Played(StatusCard::Block),
                                      Played(StatusCard::CardBack),
                                      Grid(4, 4, 1),
                                      Pile(NameCard::Card3Red),
                                      drawn,
                                      Stock(NameCard::Card6Red)};
    // Three stock cards at 300, four cards at 200 (two face up, the dimmed one and the drawn one)
    // and two bonus cards at 2000.
    EXPECT_EQ(EndCountPoints(cards, 3, 2), 900 + 4 * 200 + 4000);
    EXPECT_EQ(EndCountPoints(cards, 0, 0), 800);
}

TEST(EndCount, CardsLeftOnTheGridEarnTheirEndBonusAJokerMost) {
    const std::vector<ItemCard> cards{Grid(3, 3, 1), Grid(3, 5, 1, NameCard::CardJoker), Played(StatusCard::Normal),
                                      Pile(NameCard::Card3Red)};
    // 300 for the plain card and 2000 for the joker; the played card and the pile add nothing.
    EXPECT_EQ(GridEndBonus(cards), 300 + 2000);
}

}  // namespace
}  // namespace table::rules
