// One move at a time: a stock tap during a flight waits for the landing, nothing takes a tap while a page turns,
// taps on the stock and the bonus stack reach their top card and the pile answers none; and the page flip at any
// frame rate.
#include "engine/widgets/animation/page_flip.h"
#include "table/table_fixture.h"
#include "table/undo_move.h"

namespace table::testing {
namespace {

using N = NameCard;

class Moves : public TableTest {
  protected:
    /// 0, 1 grid cards; 2 the pile; 3 to 5 the stock, its top first.
    void DealThree() {
        LevelObject record =
            Row({N::Card4Red, N::Card2Red}, N::Card3Red, {N::Card9Black, N::Card8Black, N::Card7Black});
        record.bonusCards = {{}, {}};
        DealAndSettle({record});
    }
    engine::PageFlip& Page() const { return *level().rotationCard->Get<engine::PageFlip>(); }
};

TEST_F(Moves, AStockTapDuringAFlightDrawsOnceTheCardHasLanded) {
    auto& undo = screen().Add<UndoMove>();
    DealThree();
    TapCard(0);
    TapCard(level().currentPackCard);
    TapCard(level().currentPackCard);
    EXPECT_EQ(level().countPackCard, 3) << "nothing drawn while the 4 flies";
    RunFor(1.5);
    EXPECT_EQ(level().currentCard, 3) << "the 9 came up after the 4 had landed";
    EXPECT_EQ(level().countPackCard, 2) << "one draw for the taps of one flight";
    ASSERT_EQ(undo.undoData.size(), 2u);
    EXPECT_EQ(undo.undoData.at(0).location, LocationCard::Card);
    EXPECT_EQ(undo.undoData.at(1).location, LocationCard::Pack);
    EXPECT_EQ(undo.undoData.at(1).currentCard, 0) << "the draw covered the landed 4";
}

TEST_F(Moves, WhileTheStockTurnsNothingOnTheTableTakesATap) {
    DealThree();
    TapCard(level().currentPackCard);
    TapCard(1);
    TapBonus(0);
    TapCard(level().currentPackCard);
    RunFor(1);
    EXPECT_EQ(level().currentCard, 3);
    EXPECT_TRUE(Slot(1).OnGrid());
    EXPECT_EQ(level().currentBonusCard, 0);
    EXPECT_EQ(level().countPackCard, 2);
}

TEST_F(Moves, ATapAnywhereOnTheStockOrTheBonusStackReachesItsTopCard) {
    DealThree();
    // However the cards below come to lie on top, the top card is the one drawn.
    CardObject(5).SetDepth(999);
    Play(5);
    EXPECT_EQ(level().currentCard, 3);
    level().bonusCardsLevel[1]->SetDepth(999);
    TapBonus(1);
    RunFor(MOVE_SECONDS);
    EXPECT_EQ(level().currentBonusCard, 1) << "the first bonus card went";
}

TEST_F(Moves, CardsOnThePileAnswerNoTap) {
    DealThree();
    Play(0);
    ASSERT_EQ(level().currentCard, 0);
    // The old pile card, enabled by the uncover rule as every card off the grid is, brought on top.
    CardObject(2).SetDepth(999);
    Play(2);
    EXPECT_EQ(level().currentCard, 0);
    EXPECT_EQ(level().countPackCard, 3);
}

TEST_F(Moves, ATapThatDrawsNothingNeverReachesTheAssist) {
    LevelObject record = Row({N::Card4Red, N::Card9Red}, N::Card3Red, {N::Card9Black, N::Card8Black});
    record.cards[1].type = TypeCard::Gold;
    manager().SetNumberFailedAttempts(2);
    DealAndSettle({record, record, record}, 3);
    level()._isCheatActive = true;
    TapCard(level().currentPackCard);  // the assist rewrites the 9 and turns it
    ASSERT_NE(CardObject(3).name(), "Card9Black");
    const std::string next = CardObject(4).name();
    const int skipped = level().assist.NumberOfCardsSkipped;
    TapCard(level().currentPackCard);  // during the turn: nothing
    RunFor(1);
    EXPECT_EQ(CardObject(4).name(), next) << "the next stock card was not rewritten";
    EXPECT_EQ(level().assist.NumberOfCardsSkipped, skipped);
    EXPECT_EQ(level().countPackCard, 1);
}

TEST_F(Moves, ThePageFlipChangesColourAndFaceOnceItHasPassedEachMarkAtAnyFrameRate) {
    for (const double frame : {1.0 / 60, 0.2}) {
        SCOPED_TRACE(frame);
        DealThree();
        Page().color = engine::Color{1, 0, 0, 1};
        const engine::Vec2 at = level().currentPackCardObj->position().xy();
        scene().PointerDown(at);
        scene().PointerUp(at);
        std::vector<std::string> images;
        bool whiteFromTheStart = true;
        for (int i = 0; i < 60 && level().currentCard != 3; ++i) {
            scene().Frame(frame);
            if (level().currentCard == 3) break;
            whiteFromTheStart = whiteFromTheStart && Page().color == engine::WHITE;
            if (images.empty() || images.back() != Page().image) images.push_back(Page().image);
        }
        EXPECT_TRUE(whiteFromTheStart);
        const std::vector<std::string> expected = frame > 0.1 ? std::vector<std::string>{"Card9Black_"}
                                                              : std::vector<std::string>{"Card3Red_", "Card9Black_"};
        EXPECT_EQ(images, expected);
        EXPECT_EQ(level().currentCard, 3);
        EXPECT_FALSE(level().rotationCard->activeSelf());
        EXPECT_EQ(Page().amount(), Card::FLAT_PAGE);
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

}  // namespace
}  // namespace table::testing
