/*
 * Tests three rules that build on each other: which rank may be played on which, which card lies
 * over which, and what happens to a card once nothing covers it. The first two are checked pair by
 * pair from tables of cases. The last combines position, obstacle state and the slot of the
 * current pile card, and it also sets isOpen on the cards it is given, so the tests read both the
 * result and the cards.
 */
#include <gtest/gtest.h>

#include "table/card_builders.h"
#include "table/rules/cover.h"
#include "table/rules/play_rule.h"
#include "table/rules/uncover.h"

namespace table::rules {
namespace {

using testing::Grid;
using testing::Pile;
using testing::Stock;

// Ranks count from 0 for the two up to 12 for the ace, with the joker after them at 13. The corner
// is therefore the pair 12 and 0, and THREE + 1 below is the rank two above TWO.
constexpr int TWO = 0, THREE = 1, SEVEN = 5, EIGHT = 6, KING = 11, ACE = 12, JOKER = 13;

TEST(PlayRule, NeighbouringRanksMatchAroundTheCornerAndAJokerMatchesAll) {
    // Only ranks one apart, or the ace and the two, fit together: king and ace are 11 and 12,
    // while two and king are 0 and 11 and do not fit. Equal ranks are refused, except for joker on
    // joker.
    const struct {
        int card, pile;
        bool plays;
    } cases[] = {{EIGHT, SEVEN, true}, {SEVEN, EIGHT, true}, {TWO, ACE, true},      {ACE, TWO, true},
                 {KING, ACE, true},    {TWO, KING, false},   {SEVEN, SEVEN, false}, {TWO, THREE + 1, false},
                 {JOKER, SEVEN, true}, {SEVEN, JOKER, true}, {JOKER, JOKER, true}};
    for (const auto& c : cases) {
        // The leading colons are needed, because inside this namespace a plain testing means
        // table::testing, where the card builders live.
        SCOPED_TRACE(::testing::Message() << c.card << " on " << c.pile);
        EXPECT_EQ(CanPlay(c.card, c.pile), c.plays);
    }
}

TEST(Cover, AHigherCardWithinOneRowAndColumnCoversAndNothingElseDoes) {
    // The upper card must be at most one row and one column away and on a strictly higher layer.
    // From row 5, column 8, layer 2, a card at 4,7 or 6,9 covers if it is higher, by however much,
    // while 7,8 and 5,10 are two steps off. An equal layer covers nothing.
    const ItemCard lower = Grid(5, 8, 2);
    const struct {
        ItemCard upper;
        bool covers;
    } cases[] = {{Grid(5, 8, 3), true},
                 {Grid(4, 7, 3), true},
                 {Grid(6, 9, 9), true},
                 {Grid(5, 8, 2), false},
                 {Grid(5, 8, 1), false},
                 {Grid(7, 8, 3), false},
                 {Grid(5, 10, 3), false},
                 {Stock(NameCard::Card2Red), false},
                 {Pile(NameCard::Card2Red), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << Number(c.upper.row) << "," << Number(c.upper.column) << " layer " << c.upper.layer);
        EXPECT_EQ(Covers(c.upper, lower), c.covers);
    }
}

TEST(Cover, TheEdgesOfTheGridAreCoveredFromInsideOnly) {
    // A card in row 1 or column 17 has no neighbour beyond the edge; a card off the grid, whose row and column are
    // 0, never counts as one.
    std::vector<ItemCard> cards{Grid(1, 17, 1), Stock(NameCard::Card2Red), Pile(NameCard::Card2Red)};
    // Both cards off the grid are lifted above the grid card, so that height cannot be the reason
    // they do not cover it.
    cards[1].layer = cards[2].layer = 5;
    EXPECT_FALSE(IsCovered(cards, 0));
    // One row down, one column in and one layer up from the card in the corner, so this one does
    // cover it.
    cards.push_back(Grid(2, 16, 2));
    EXPECT_TRUE(IsCovered(cards, 0));
}

TEST(Uncover, FreesUncoveredCardsAndShowsTheFaceOfBoundOnes) {
    std::vector<ItemCard> cards{
        Grid(3, 3, 1),                                           // under the next card
        Grid(4, 4, 2),                                           // free
        Grid(3, 7, 1, NameCard::Card9Red, StateCard::LockBlue),  // free but locked
        Grid(3, 9, 1, NameCard::Card9Red, StateCard::Liana),
        Grid(3, 11, 1, NameCard::Card9Red, StateCard::Branch4),
        Grid(3, 13, 1, NameCard::Card9Red, StateCard::Chain1),
        Grid(3, 15, 1, NameCard::Card9Red, StateCard::Bandage),  // bandages, keys and machetes can be tapped
        Grid(5, 15, 1, NameCard::Card9Red, StateCard::KeyBlue),
        Grid(7, 15, 1, NameCard::Card9Red, StateCard::Machete),
        Grid(9, 1, 1),
        Grid(9, 1, 1),  // equal layers leave each other free
        Pile(NameCard::Card2Red),
        Stock(NameCard::Card3Red),
    };
    // One entry for each slot, in order. Slots 2 to 5 are uncovered but bound by a lock, vine,
    // branch or chain, so they show their face without taking taps. The stock card is enabled with
    // its face still hidden.
    const std::vector<Uncovering> expected{Uncovering::Stay,
                                           Uncovering::ShowFaceAndEnable,
                                           Uncovering::ShowFace,
                                           Uncovering::ShowFace,
                                           Uncovering::ShowFace,
                                           Uncovering::ShowFace,
                                           Uncovering::ShowFaceAndEnable,
                                           Uncovering::ShowFaceAndEnable,
                                           Uncovering::ShowFaceAndEnable,
                                           Uncovering::ShowFaceAndEnable,
                                           Uncovering::ShowFaceAndEnable,
                                           Uncovering::Stay,
                                           Uncovering::Enable};
    // The second argument is the slot of the current pile card, which gets Stay because nothing
    // may be done with it.
    EXPECT_EQ(Uncover(cards, 11), expected);
    EXPECT_FALSE(cards[0].isOpen);
    EXPECT_TRUE(cards[1].isOpen);
    // The locked card shows its face, yet isOpen stays false: the flag marks cards that were
    // enabled, not those merely turned up.
    EXPECT_FALSE(cards[2].isOpen);
    EXPECT_TRUE(cards[6].isOpen);
    EXPECT_TRUE(IsFree(cards, 1));
    // IsFree refuses the stock card in slot 12, although Uncover enables it.
    EXPECT_FALSE(IsFree(cards, 0) || IsFree(cards, 2) || IsFree(cards, 12));
}

TEST(Uncover, ACardThatLeftTheGridUncoversWhatItLayOn) {
    std::vector<ItemCard> cards{Grid(3, 3, 1), Grid(4, 4, 2), Pile(NameCard::Card2Red)};
    EXPECT_EQ(UncoverSlot(cards, 0, 2), Uncovering::Stay);
    // Until this call slot 1 still lies over slot 0. Naming it as the current card is not what
    // uncovers slot 0; leaving the grid is.
    cards[1].LeaveGrid();
    EXPECT_FALSE(cards[1].isCardOnField);
    EXPECT_EQ(UncoverSlot(cards, 0, 1), Uncovering::ShowFaceAndEnable);
    // The earlier pile card lies under the new one and is enabled like the stock.
    EXPECT_EQ(UncoverSlot(cards, 2, 1), Uncovering::Enable);
    EXPECT_EQ(UncoverSlot(cards, 1, 1), Uncovering::Stay);
}

}  // namespace
}  // namespace table::rules
