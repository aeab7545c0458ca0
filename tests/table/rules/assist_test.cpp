/*
 * Checks the help a player gets after repeated failures: when it switches on, when it takes over a
 * stock tap and which face it proposes for the drawn card. CheatStart reads the dealt cards once
 * and notes those on the field and the targets to be cleared. SelectOpenCards then marks the open
 * cards, follows a chain of plays from each candidate and answers with a substitute face, a plain
 * draw or giving up. Draws in a row without a grid play move on to the next best chain, and
 * LeaveField has to report a played card so that the search starts anew.
 */
#include <gtest/gtest.h>

#include "table/card_builders.h"
#include "table/rules/assist.h"

namespace table::rules {
namespace {

using testing::Grid;
using testing::Pile;
using testing::Stock;

TEST(AssistSwitch, ComesOnAfterMoreFailuresThanTheLevelAllowsAndOnlyWithoutStars) {
    // The pairs sit on both sides of the steps: level 25 allows 1 failure and 26 allows 2, level
    // 50 still 2 and 51 already 10.
    const std::pair<int, int> thresholds[] = {{1, 1}, {25, 1}, {26, 2}, {30, 2}, {50, 2}, {51, 10}, {100, 15}};
    for (const auto& [level, threshold] : thresholds)
        EXPECT_EQ(CheatLevelAttempts(level), threshold) << level;

    // At the deal the failures must exceed the threshold: with 2 allowed, 2 are not enough and 3
    // are. One star rules the assist out.
    EXPECT_FALSE(AssistAtDeal(2, CheatLevelAttempts(30), 0));
    EXPECT_TRUE(AssistAtDeal(3, CheatLevelAttempts(30), 0));
    EXPECT_FALSE(AssistAtDeal(3, CheatLevelAttempts(30), 1));

    // Here reaching the threshold is enough, unlike at the deal, and either flag switches the
    // assist off however many failures there are.
    EXPECT_TRUE(AssistStaysOn(false, false, 2, 2));
    EXPECT_FALSE(AssistStaysOn(false, false, 1, 2));
    EXPECT_FALSE(AssistStaysOn(true, false, 9, 2));
    EXPECT_FALSE(AssistStaysOn(false, true, 9, 2));
}

TEST(AssistSwitch, TakesTheStockTapOnlyWhenTheStockRunsShort) {
    constexpr int CARDS = 40;
    constexpr int TARGETS = 6;
    // With 6 targets, 8 stock cards left are still plenty and 7 are short, so the limit lies one
    // above the targets. An empty stock has no draw to take over.
    EXPECT_FALSE(AssistTakesStockTap(CARDS, CARDS - 8, TARGETS, 8));
    EXPECT_TRUE(AssistTakesStockTap(CARDS, CARDS - 7, TARGETS, 7));
    EXPECT_FALSE(AssistTakesStockTap(CARDS, CARDS - 1, TARGETS, 0));
}

TEST(AssistSearch, RanksGivenTurnAwayFromTheLastOne) {
    const struct {
        int value;
        std::vector<int> ranks;
    } cases[] = {{0, {1, 12, 1}}, {12, {0, 11, 0}}, {5, {4, 6, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // 9 is no neighbour of the values tried, so the first pick is free. The calls then update
        // it themselves, which makes the ranks alternate: 4, 6, 4 for a 5. The ring closes between
        // the 2 and the Ace, so 0 gets 1 and 12.
        int past = 9;
        std::vector<int> ranks;
        for (std::size_t i = 0; i < c.ranks.size(); ++i)
            ranks.push_back(SuitableRank(c.value, past));
        EXPECT_EQ(ranks, c.ranks);
        // The red faces are numbered like their ranks, so the rank converts straight to the face.
        EXPECT_EQ(RedFace(ranks.back()), NameCard{ranks.back()});
    }
}

/// A gold card under a locked card under a vined one; two keys, one of them buried; a machete under a card.
class AssistTable : public ::testing::Test {
  protected:
    // The expected slots in the tests are indices into this list, so a card put in the middle
    // shifts them. A card covers one in a lower layer when it lies a row or column away, as 2 at
    // (5, 6) covers 1 at (4, 5).
    std::vector<ItemCard> cards{
        Grid(3, 5, 1, NameCard::Card9Red),                         // 0 gold
        Grid(4, 5, 2, NameCard::Card5Black, StateCard::Lock),      // 1 covers 0
        Grid(5, 6, 3, NameCard::Card6Red, StateCard::Liana),       // 2 covers 1
        Grid(1, 17, 1, NameCard::CardKBlack),                      // 3
        Grid(3, 15, 1, NameCard::Card8Black, StateCard::Key),      // 4 buried key
        Grid(4, 15, 2, NameCard::Card2Black),                      // 5 covers 4
        Grid(8, 1, 1, NameCard::CardQRed, StateCard::Key),         // 6 open key
        Grid(8, 13, 1, NameCard::Card6Black, StateCard::Machete),  // 7
        Grid(9, 13, 2, NameCard::Card5Red),                        // 8 covers 7
        Grid(10, 3, 1, NameCard::CardJoker),                       // 9 never a candidate
        Pile(NameCard::Card10Red),
        Stock(NameCard::Card3Red),
    };
    Assist assist;

    AssistTable() {
        // Has to come before CheatStart, which picks the targets from the card types it finds.
        cards[0].type = TypeCard::Gold;
        assist.CheatStart(cards);
    }
    std::vector<std::size_t> Candidates() const {
        std::vector<std::size_t> slots;
        for (const auto& entry : assist.Dresult)
            slots.push_back(entry.first);
        return slots;
    }
};

TEST_F(AssistTable, TargetsTheGoldCardWithItsCoverTheLeastCoveredKeyAndTheMachete) {
    EXPECT_EQ(assist.cardsOnField, (Slots{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The gold card brings the whole pile above it, 1 and 2. Of the two keys the open 6 is chosen
    // over the buried 4, and the machete 7 brings its cover 8. Slot 3 and the joker hinder
    // nothing.
    EXPECT_EQ(assist.cardsNeedRemote, (Slots{0, 1, 2, 6, 7, 8}));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool target = i <= 2 || i == 6 || i == 7 || i == 8;
        EXPECT_EQ(cards[i].isNuisanceCards, target) << i;
    }
    EXPECT_EQ(assist.CountCards(cards), 6);
    cards[8].state = StateCard::Bandage;
    // A bandage costs one more play, so the count rises from 6 to 7. Once the card is off the
    // field both its place and its bandage drop out, which leaves 5.
    EXPECT_EQ(assist.CountCards(cards), 7);
    cards[8].isCardOnField = false;
    EXPECT_EQ(assist.CountCards(cards), 5);
}

TEST_F(AssistTable, SuggestsTheBestChainThenTheNextBestAndGivesUpAtTheThirdSkip) {
    Suggestion first = assist.SelectOpenCards(cards);
    EXPECT_EQ(Candidates(), (Slots{3, 5, 6, 8}));
    // Obstacles do not stop a chain: the vined card and the lock beneath it follow the first play.
    EXPECT_EQ(assist.Dresult[3].second, (Slots{8, 2, 1, 7}));
    EXPECT_EQ(assist.Dresult[0].second, (Slots{3, 6}));
    EXPECT_EQ(first.kind, Suggestion::Kind::Substitute);
    EXPECT_EQ(first.openCard, 8u);
    // The face has to let the chain start: the 5 in slot 8 has value 3, and the red 4 with value 2
    // is its lower neighbour.
    EXPECT_EQ(first.face, NameCard::Card4Red);
    EXPECT_EQ(first.value, 2);
    EXPECT_TRUE(cards[6].isOpen && cards[8].isOpen);
    EXPECT_FALSE(cards[2].isOpen || cards[0].isOpen);

    // Drawn again without a grid play: the next best, the earlier of two equal chains.
    const Suggestion second = assist.SelectOpenCards(cards);
    // The King and Queen give chains of two from either end, so the earlier slot 3 comes first and
    // slot 6 next.
    EXPECT_EQ(second.openCard, 3u);
    EXPECT_EQ(second.face, NameCard::CardQRed);
    const Suggestion third = assist.SelectOpenCards(cards);
    EXPECT_EQ(third.openCard, 6u);
    EXPECT_EQ(third.face, NameCard::CardJRed);
    EXPECT_EQ(assist.NumberOfCardsSkipped, 2);

    // The third skip in a row ends the help for this draw and sets the count back to 0.
    EXPECT_EQ(assist.SelectOpenCards(cards).kind, Suggestion::Kind::GiveUp);
    EXPECT_EQ(assist.NumberOfCardsSkipped, 0);
}

TEST_F(AssistTable, AGridPlayBringsAFreshSearch) {
    assist.SelectOpenCards(cards);
    assist.SelectOpenCards(cards);
    // Both steps are needed: one takes the card off the grid in the record, the other out of the
    // assist's own list.
    cards[8].LeaveGrid();
    assist.LeaveField(8);
    const Suggestion next = assist.SelectOpenCards(cards);
    EXPECT_EQ(assist.NumberOfCardsSkipped, 0);
    // The machete in slot 7 takes the place of its cover 8 among the open cards.
    EXPECT_EQ(Candidates(), (Slots{3, 5, 6, 7}));
    EXPECT_EQ(next.kind, Suggestion::Kind::Substitute);
}

TEST(Assist, ASingleCandidateIsSearchedAgainAtEveryDrawAndABandagedOneScoresNothing) {
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card7Red, StateCard::Bandage), Pile(NameCard::Card2Red),
                                Stock(NameCard::Card3Red)};
    Assist assist;
    assist.CheatStart(cards);
    // Four draws, since with several candidates the fourth is the one that gives up. With one
    // candidate nothing is skipped.
    for (int draw = 0; draw < 4; ++draw) {
        const Suggestion suggestion = assist.SelectOpenCards(cards);
        ASSERT_EQ(suggestion.kind, Suggestion::Kind::Substitute);
        EXPECT_EQ(suggestion.openCard, 0u);
        EXPECT_TRUE(assist.Dresult[0].second.empty());
        EXPECT_EQ(assist.NumberOfCardsSkipped, 0);
    }
}

TEST(Assist, WithNothingOpenButBoundCardsAndJokersTheDrawIsPlain) {
    // The four bound cards are uncovered, and the unbound 7 in column 11 lies under a joker, so no
    // slot qualifies as a candidate.
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card7Red, StateCard::LockYellow),
                                Grid(1, 3, 1, NameCard::Card7Red, StateCard::Liana),
                                Grid(1, 5, 1, NameCard::Card7Red, StateCard::Branch2),
                                Grid(1, 7, 1, NameCard::Card7Red, StateCard::Chain1),
                                Grid(1, 9, 1, NameCard::CardJoker),
                                Grid(1, 11, 1, NameCard::Card7Red),
                                Grid(2, 11, 2, NameCard::CardJoker),
                                Pile(NameCard::Card2Red),
                                Stock(NameCard::Card3Red)};
    Assist assist;
    assist.CheatStart(cards);
    EXPECT_EQ(assist.SelectOpenCards(cards).kind, Suggestion::Kind::PlainDraw);
}

TEST(Assist, ACardCoveredAgainIsNotTakenForOpen) {
    // A card marked open once and then covered again by a card put back on the grid.
    std::vector<ItemCard> cards{Grid(1, 1, 1, NameCard::Card7Red), Grid(2, 2, 2, NameCard::Card9Red),
                                Pile(NameCard::Card2Red), Stock(NameCard::Card3Red)};
    // A mark left from earlier. The search must work out the covers again and clear it, or it
    // would propose a card that cannot be played.
    cards[0].isOpen = true;
    Assist assist;
    assist.CheatStart(cards);
    assist.SelectOpenCards(cards);
    EXPECT_EQ(assist.Dresult.size(), 1u);
    EXPECT_EQ(assist.Dresult[0].first, 1u);
    EXPECT_FALSE(cards[0].isOpen);
}

}  // namespace
}  // namespace table::rules
