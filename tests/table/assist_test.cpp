// The difficulty assist on the level screen: when its switch reads on, and the stock draws it rewrites, skips and
// gives up on.
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using N = NameCard;

/// Levels without a tutorial and without stars so far: one where the deal keeps the faces where they are, and one
/// that allows two failures.
constexpr int UNSHUFFLED_LEVEL = 3;
constexpr int PLAIN_LEVEL = 30;

class AssistOnTheTable : public TableTest {
  protected:
    void DealAt(const LevelObject& record, int failures, int currentLevel = UNSHUFFLED_LEVEL) {
        manager().SetNumberFailedAttempts(failures);
        DealAndSettle(std::vector<LevelObject>(static_cast<std::size_t>(currentLevel), record), currentLevel);
    }
    /// Four open gold cards over a stock of five, so that the assist takes every draw.
    static LevelObject FourOpen() {
        LevelObject record = Row({N::Card4Red, N::Card6Red, N::Card8Red, N::Card10Red}, N::Card3Black,
                                 {N::CardKBlack, N::CardKBlack, N::CardKBlack, N::CardKBlack, N::CardKBlack});
        for (int i = 0; i < 4; ++i)
            record.cards[static_cast<std::size_t>(i)].type = TypeCard::Gold;
        return record;
    }
};

TEST_F(AssistOnTheTable, ItsSwitchReadsOffOnceTheNextCardIsShownOnATutorialLevelOrAfterFewerFailures) {
    const struct {
        int level, failures;
        bool nextCard, on;
    } cases[] = {{PLAIN_LEVEL, 3, false, true},
                 {PLAIN_LEVEL, 2, false, false},
                 {PLAIN_LEVEL, 3, true, false},
                 {26, 3, false, false},
                 {27, 3, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.failures << " failures");
        DealAt(FourOpen(), c.failures, c.level);
        // The deal sets the switch from the failures; a level's threshold is 2 here.
        EXPECT_EQ(level()._isCheatActive, c.failures > 2);
        store().is_magic[1] = c.nextCard;
        EXPECT_EQ(level().isCheatActive(), c.on);
        store().is_magic[1] = false;
        EXPECT_EQ(level().isCheatActive(), c.on) << "once off, off until the next deal";
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(AssistOnTheTable, ItRewritesTheDrawForTheBestOpenCardMovesOnWhenIgnoredAndGivesUpAtTheThirdSkip) {
    DealAt(FourOpen(), 2);
    ASSERT_TRUE(level().isCheatActive());
    DrawStock();
    // Every chain clears one gold card, so the first open card wins: a red 3 fits the 4, turned up by its name.
    EXPECT_EQ(level().currentCard, 5);
    EXPECT_EQ(CardObject(5).name(), "Card3Red");
    EXPECT_EQ(SpriteOf(CardObject(5)), "Card3Red_");
    EXPECT_EQ(Slot(5).value, CardValue(N::Card3Red));
    // Drawn again without a play: the next candidates, the 6 and the 8.
    DrawStock();
    EXPECT_EQ(CardObject(6).name(), "Card5Red");
    DrawStock();
    EXPECT_EQ(CardObject(7).name(), "Card7Red");
    EXPECT_EQ(level().assist.NumberOfCardsSkipped, 2);
    const int logged = Logged("NumberOfCardsSkipped 3> 2; numberFailedAttempts-1=1");
    DrawStock();
    EXPECT_EQ(CardObject(8).name(), "CardKBlack") << "the fourth draw is plain";
    EXPECT_EQ(Logged("NumberOfCardsSkipped 3> 2; numberFailedAttempts-1=1"), logged + 1);
    EXPECT_EQ(Failures(), 1);
    EXPECT_FALSE(level().isCheatActive());
}

TEST_F(AssistOnTheTable, ItWaitsForTheStockToRunShort) {
    LevelObject record = FourOpen();
    for (int i = 0; i < 4; ++i)
        record.cards[static_cast<std::size_t>(i)].type = TypeCard::Normal;
    record.cards[2].type = TypeCard::Gold;
    // One target card: the assist takes over once two stock cards are left.
    DealAt(record, 2);
    ASSERT_EQ(level().CountCards(), 1);
    DrawStock();
    DrawStock();
    DrawStock();
    EXPECT_EQ(CardObject(7).name(), "CardKBlack");
    DrawStock();
    EXPECT_EQ(CardObject(8).name(), "Card7Red") << "for the gold 8";
}

TEST_F(AssistOnTheTable, AfterABandageComesOffTheCardThatTurnsUpIsTheRewrittenOne) {
    LevelObject record = FourOpen();
    record.cards[0].state = StateCard::Bandage;
    record.cards[0].card = N::Card2Red;
    DealAt(record, 2);
    Play(0);
    EXPECT_EQ(Slot(0).state, StateCard::Normal);
    // Freed by then, the 2 starts a chain of its own and comes first.
    EXPECT_EQ(CardObject(5).name(), "Card3Red");
    EXPECT_EQ(level().currentCard, 5);
}

}  // namespace
}  // namespace table::testing
