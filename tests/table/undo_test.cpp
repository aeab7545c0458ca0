// The paid undo: every kind of move taken back, newest first; the moves that wipe the history; the price; and an
// undo confirmed while a card moves or after the attempt has ended.
#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "engine/widgets/controls/button.h"
#include "table/table_fixture.h"
#include "table/undo_move.h"

namespace table::testing {
namespace {

using N = NameCard;

// Puts an UndoMove on the level screen with its shop window, its button and a price of 2.
// confirmWindow stays unset, so Undo() goes straight to the price unless a test sets that window.
class Undo : public TableTest {
  protected:
    Undo() {
        undo = &screen().Add<UndoMove>();
        undo->wndShop = Window("ShopGoldWindow");
        engine::Object& button = screen().AddChild(std::string(UndoMove::UNDO_BUTTON));
        undoButton = &button.Add<engine::Button>();
        store().undo_move_price = 2;
    }
    /// The server's confirmation of the undo's price, and the return flight.
    void Confirm() {
        // Raises the success event directly, so a test can take a move back without calling Undo()
        // or holding any gold.
        core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::GoldData_undo_success);
        RunFor(MOVE_SECONDS);
    }
    int Records() const { return static_cast<int>(undo->undoData.size()); }

    UndoMove* undo = nullptr;
    engine::Button* undoButton = nullptr;
};

// Slots 0 to 2 are the grid, 3 the pile and 4 the stock. The 9 stays on the grid so that playing
// the 4 and the 5 does not end the attempt, as it does in a row of only those two; an ended
// attempt would ignore the undo.
TEST_F(Undo, AGridCardFliesBackAndTheScoreStreakPrizesAndBlueMarksAreAsBefore) {
    LevelObject record = Row({N::Card4Red, N::Card5Red, N::Card9Red}, N::Card3Red, {N::Card9Black});
    record.cards[0].type = TypeCard::Blue;
    DealAndSettle({record});
    Play(0);
    // A copy of the level's score part, taken between the two moves. A reference would follow the
    // second move and make the comparisons below meaningless.
    const rules::ScoreState before = level();
    const engine::Vec3 place = level().GridTarget(Grid(N::Card5Red, 1, 3));
    Play(1);
    // Makes sure the second move did change the score, so that finding the old score after the
    // undo proves something.
    ASSERT_NE(level().Score, before.Score);
    Confirm();
    EXPECT_EQ(level().Score, before.Score);
    EXPECT_EQ(level().Steps, before.Steps);
    EXPECT_EQ(level().countPrizeCard, before.countPrizeCard) << "the freed fairy is hidden again";
    EXPECT_EQ(level().scoreBonus, before.scoreBonus);
    EXPECT_EQ(level().cardBlue, before.cardBlue);
    EXPECT_EQ(level().cardBlueCombo, before.cardBlueCombo);
    EXPECT_EQ(level().currentCard, 0);
    EXPECT_EQ(Slot(1).row, RowCard::Row1);
    EXPECT_EQ(Slot(1).column, ColumnCard::Column3);
    EXPECT_EQ(CardObject(1).localPosition(), place);
    EXPECT_TRUE(Enabled(1));
    EXPECT_EQ(Records(), 1);
    // The second undo takes back the first move.
    Confirm();
    EXPECT_EQ(level().currentCard, 3);
    EXPECT_TRUE(Slot(0).OnGrid());
    EXPECT_EQ(level().Score, 0);
    EXPECT_EQ(level().cardBlue, -1);
    EXPECT_EQ(Records(), 0);
    EXPECT_FALSE(undoButton->isEnabled);
}

// The 4 goes on the 3 for a streak of 1, and the draw of slot 3 resets it to 0. The undo must
// therefore bring back a streak that the draw itself had cleared.
TEST_F(Undo, AStockDrawGoesBackFaceDownOnTopOfTheStockWithItsCountAndTheStreak) {
    DealAndSettle({Row({N::Card4Red, N::Card2Red}, N::Card3Red, {N::Card9Black, N::Card8Black})});
    Play(0);
    ASSERT_EQ(level().Steps, 1);
    DrawStock();
    ASSERT_EQ(level().Steps, 0);
    Confirm();
    EXPECT_EQ(level().currentPackCard, 3);
    EXPECT_EQ(level().currentPackCardObj.TryGet(), &CardObject(3));
    EXPECT_EQ(SpriteOf(CardObject(3)), "CardBack");
    EXPECT_EQ(Slot(3).status, StatusCard::CardBack);
    // Slot 3 has to lie above slot 4 again, or the wrong stock card would be on top for the next
    // tap.
    EXPECT_GT(CardObject(3).depth(), CardObject(4).depth());
    EXPECT_EQ(level().countPackCard, 2);
    EXPECT_EQ(level().Steps, 1);
    EXPECT_EQ(level().currentCard, 0);
    Play(3);
    EXPECT_EQ(level().currentCard, 3) << "it can be drawn again";
}

// A bonus card takes no slot of its own: the pile card in slot 1 takes on its face and value. Each
// undo must restore both, here from the 5 to the joker and then to the 7.
TEST_F(Undo, BonusCardsGoBackAndThePileShowsWhatItShowedBefore) {
    LevelObject record = Row({N::Card4Red}, N::Card7Red, {N::Card9Black});
    record.bonusCards = {{N::CardJoker, 0, StatusCard::Normal, 1}, {N::Card5Black, 0, StatusCard::Normal, 1}};
    DealAndSettle({record});
    TapBonus(0);
    RunFor(MOVE_SECONDS);
    TapBonus(1);
    RunFor(MOVE_SECONDS);
    ASSERT_EQ(SpriteOf(CardObject(1)), "Card5Black_");
    Confirm();
    EXPECT_EQ(SpriteOf(CardObject(1)), "CardJoker_");
    EXPECT_EQ(Slot(1).value, JOKER_VALUE);
    EXPECT_EQ(level().currentBonusCard, 1);
    EXPECT_EQ(level().countBonusCard, 1);
    Confirm();
    EXPECT_EQ(SpriteOf(CardObject(1)), "Card7Red_");
    EXPECT_EQ(Slot(1).value, CardValue(N::Card7Red));
    EXPECT_EQ(level().currentBonusCard, 0);
    EXPECT_EQ(level().countBonusCard, 2);
    EXPECT_TRUE(level().bonusCardsLevel[0]->Get<engine::Button>()->isEnabled);
}

TEST_F(Undo, TheDrawThatPutThePileCardAsideGoesBackAndTheCardAsideReturnsToThePile) {
    DealAndSettle({Row({N::Card4Red, N::Card9Red}, N::Card3Red, {N::Card9Black, N::Card8Black})});
    // As the aside magic card does: the pile card goes into the aside slot and the top stock card turns up.
    engine::Object& slot = screen().AddChild("MagicBackupCard");
    engine::Object& aside = CardObject(2);
    // Saved before anything below changes, because the undo is expected to bring back the level as
    // it stands at this point: slot 2 on the pile and slot 3 on top of the stock.
    undo->Save(level().currentPackCard, LocationCard::DeferCard);
    aside.SetParent(&slot);
    level().backupCard = 2;
    level().backupCardObj = aside.ref();
    level().deferred = true;
    level().ResetSteps();
    CardOf(level().currentPackCard).StartPageFlip();
    RunFor(MOVE_SECONDS);
    ASSERT_EQ(level().currentCard, 3);
    Confirm();
    EXPECT_EQ(level().currentCard, 2);
    EXPECT_EQ(aside.parent(), scene().Find(Level::CONTENT));
    EXPECT_EQ(aside.localPosition(), (engine::Vec3{level().positionRightCards.x, level().positionRightCards.y, 0}));
    EXPECT_EQ(level().backupCard, -1);
    EXPECT_FALSE(level().deferred);
    EXPECT_EQ(level().currentPackCard, 3);
    EXPECT_EQ(SpriteOf(CardObject(3)), "CardBack");
    EXPECT_EQ(level().countPackCard, 2);
}

// Each case first plays an ordinary 4, so there is one record and an enabled button for the second
// move to wipe. An empty history at the end then cannot come from a history that was never filled.
TEST_F(Undo, AMoveThatCannotBeTakenBackWipesTheHistory) {
    const struct {
        StateCard state;
        SurpriseCard surprise;
    } cases[] = {{StateCard::Key, SurpriseCard::None},
                 {StateCard::Machete, SurpriseCard::None},
                 {StateCard::Bandage, SurpriseCard::None},
                 {StateCard::Normal, SurpriseCard::Mix}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << Number(c.state) << " " << Number(c.surprise));
        LevelObject record = Row({N::Card4Red, N::Card5Red}, N::Card3Red, {N::Card9Black, N::Card8Black});
        record.cards[1].state = c.state;
        DealAndSettle({record});
        Play(0);
        ASSERT_EQ(Records(), 1);
        ASSERT_TRUE(undoButton->isEnabled);
        // Set on the dealt slot after the first move, whereas the state above goes into the record
        // before the deal.
        Slot(1).surprise = c.surprise;
        Play(1);
        EXPECT_EQ(Records(), 0);
        EXPECT_FALSE(undoButton->isEnabled);
        // All cases share one fixture, so the table is cleared and the screen hidden before the
        // next deal.
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
    // Bringing back the card put aside.
    DealAndSettle({Row({N::Card4Red, N::Card5Red}, N::Card3Red, {N::Card9Black})});
    Play(0);
    // This kind of save adds no record of its own and drops the one left by the 4.
    undo->Save(0, LocationCard::DeferCardBack);
    EXPECT_EQ(Records(), 0);
}

// The price is 2. With 1 gold the shop opens; with exactly 2 the request goes out, so gold equal
// to the price is enough. The -1 marks gold that waits for the server's answer.
TEST_F(Undo, TheButtonSpendsThePriceWhenGoldReachesItAndOpensTheShopWhenNot) {
    DealAndSettle({Row({N::Card4Red, N::Card5Red}, N::Card3Red, {N::Card9Black})});
    Play(0);
    store().gold = 1;
    undo->Undo();
    EXPECT_EQ(Windows(), std::vector<std::string>{"ShopGoldWindow(Clone)"});
    store().gold = 2;
    undo->Undo();
    EXPECT_EQ(store().gold, -1) << "the gold request is under way";
    EXPECT_EQ(Records(), 1) << "nothing is taken back before the server confirms";
}

TEST_F(Undo, WithAConfirmationWindowTheButtonAsksFirst) {
    undo->confirmWindow = Window("UndoWindow");
    DealAndSettle({Row({N::Card4Red, N::Card5Red}, N::Card3Red, {N::Card9Black})});
    Play(0);
    store().gold = 5;
    undo->Undo();
    EXPECT_EQ(store().gold, 5);
    EXPECT_EQ(Windows(), std::vector<std::string>{"UndoWindow(Clone)"});
    // The window's consent: only this call starts the request, while Undo() above left the 5 gold
    // untouched.
    undo->BuyUndoMove();
    EXPECT_EQ(store().gold, -1);
}

TEST_F(Undo, AnUndoConfirmedWhileACardFliesWaitsForItToLand) {
    DealAndSettle({Row({N::Card4Red, N::Card5Red, N::Card9Red}, N::Card3Red, {N::Card9Black})});
    Play(0);
    // TapCard rather than Play, since Play would run the clock until the 5 had landed. The move is
    // already recorded at the tap, which gives the two records expected below.
    TapCard(1);
    core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::GoldData_undo_success);
    EXPECT_EQ(Records(), 2) << "nothing flies back while the 5 is in the air";
    // Twice MOVE_SECONDS: time for the 5 to land and then to fly back.
    RunFor(1);
    EXPECT_EQ(Records(), 1);
    EXPECT_TRUE(Slot(1).OnGrid()) << "the 5 landed, then came back";
    EXPECT_EQ(level().currentCard, 0);
}

TEST_F(Undo, AnUndoConfirmedAfterTheAttemptEndedTakesNothingBack) {
    DealAndSettle({Row({N::Card4Red, N::Card5Red}, N::Card3Red, {N::Card9Black})});
    Play(0);
    Play(1);
    ASSERT_TRUE(level().attempt.Ended()) << "both fairies freed";
    Confirm();
    EXPECT_EQ(level().currentCard, 1);
    EXPECT_FALSE(Slot(1).OnGrid());
}

// Neither the 3 nor the 9 takes the 5, so drawing the only stock card runs the level out of moves.
// The undo must reopen the attempt, or the same draw made again would not raise the failed count
// from 1 to 2.
TEST_F(Undo, AnUndoDuringTheContinueWaitLetsTheNextRunOutCountAgain) {
    // The stock's last card, the 9, leaves the 5 on the grid without a move.
    DealAndSettle({Row({N::Card5Red}, N::Card3Red, {N::Card9Black})});
    DrawStock();
    ASSERT_EQ(level().attempt.stage(), Attempt::Stage::OutOfMoves);
    ASSERT_EQ(manager().numberFailedAttempts(), 1);
    Confirm();
    EXPECT_EQ(level().attempt.stage(), Attempt::Stage::Open) << "the 9 is back on the stock";
    DrawStock();
    EXPECT_EQ(manager().numberFailedAttempts(), 2) << "a second run-out, however soon";
}

}  // namespace
}  // namespace table::testing
