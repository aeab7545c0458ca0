// The magic cards: the start window's toggles, the in-level buttons' use and purchase, and what the aside,
// face-up and obstacles-remover cards do to the table.
#include <gtest/gtest.h>

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/flow_fixture.h"
#include "flow/magic/magic_card.h"
#include "table/card.h"
#include "table/undo_move.h"

namespace flow::testing {
namespace {

using table::LevelObject;
using table::NameCard;
using table::StateCard;
using table::StatusCard;
using table::TypeCard;
using table::testing::Grid;
using table::testing::Pile;
using table::testing::Row;
using table::testing::Stock;

class MagicCards : public FlowTest {
  protected:
    // The fixture leaves the magic buttons hidden, so the button is shown first and given a frame.
    // Requests noted until then are discarded, and a later Requests() holds only what the tap
    // caused.
    void UseFromButton(int index) {
        engine::Object& button = MagicButton(index).object();
        button.SetActive(true);
        Frames(1);
        Requests();
        Tap(button.name());
    }
};

// Kinds are numbered from 1 here, while the index of toggles and buttons starts at 0. The offer is
// no plain level threshold: level 12 refuses kinds 1 and 3, which level 7 offers, and offers kind
// 4, which level 7 refuses.
TEST_F(MagicCards, TogglesAreOfferedByLevelAndOnlyWithReachability) {
    const struct {
        int level, magic;
        bool reachable, offered;
    } cases[] = {
        {12, 1, true, false},  {12, 2, true, false},  {12, 3, true, false}, {12, 4, true, true},
        {7, 1, true, true},    {7, 3, true, true},    {7, 4, true, false},  {6, 1, true, false},
        {20, 4, false, false}, {20, 1, false, false}, {13, 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " magic " << c.magic);
        EXPECT_EQ(MagicCard::Available(c.level, c.magic, c.reachable), c.offered);
    }
}

// The store owns two cards of kind 0 and none of kind 1, so one toggle can go through both paths
// by changing its index. OnClick is called directly, as this object has no tap area.
TEST_F(MagicCards, AToggleChoosesAndDropsItsKindAndCountsEachChoice) {
    store().magic_cards = {2, 0, 1, 1};
    engine::Object& object = scene().Create("Magic0");
    auto& toggle = object.Add<MagicCard>();
    toggle.index = 0;
    // The three icons may share a name because the toggle reaches them by reference.
    for (auto* icon : {&toggle.tick, &toggle.plus, &toggle.number})
        *icon = object.AddChild("Icon").ref();
    toggle.OnClick();
    EXPECT_TRUE(store().is_magic[0]);
    EXPECT_TRUE(toggle.tick->activeSelf());
    toggle.OnClick();
    EXPECT_FALSE(store().is_magic[0]);
    EXPECT_TRUE(toggle.number->activeSelf());
    // The third click chooses again: choose, drop, choose makes two choices, hence the count of 2
    // below.
    toggle.OnClick();
    EXPECT_EQ(counters().aside, 2) << "dropping a choice does not take its count back";
    // None owned: the buy window for that kind, and the choice stays as it was.
    toggle.index = 1;
    toggle.buyMagicCardWnd = Window("BuyMagicCardWindow");
    toggle.OnClick();
    EXPECT_FALSE(store().is_magic[1]);
    EXPECT_EQ(store().current_magic_card, 1);
    EXPECT_TRUE(toggle.plus->activeSelf());
    Frames(1);
    EXPECT_EQ(Windows(), std::vector<std::string>{"BuyMagicCardWindow(Clone)"});
}

TEST_F(MagicCards, AnOwnedCardIsUsedAtOnceAndTakesOneFailureOff) {
    store().magic_cards = {0, 1, 0, 0};
    // Starting from zero, the -1 expected below shows that exactly one failure is taken off and
    // that the count may go below zero.
    manager().SetNumberFailedAttempts(0);
    // Row puts the grid card at index 0, the pile's card at 1 and the stock from 2 on; the card
    // indices in these tests rely on that.
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black, NameCard::Card9Red})});
    UseFromButton(1);
    EXPECT_TRUE(store().is_magic[1]);
    // No GoldData comes before it: an owned card is used without a purchase.
    EXPECT_EQ(Requests(), std::vector<std::string>{"UseData buy_booster_next"});
    EXPECT_EQ(Failures(), -1);
    EXPECT_EQ(counters().next_card, 1);
    EXPECT_EQ(SpriteOf(CardObject(2)), CardObject(2).name() + "_") << "the stock shows its faces";
    EXPECT_TRUE(MagicButton(1).tick->activeSelf()) << "the active mark shows at once";
    // Active already: a second tap applies nothing.
    Tap(MagicButton(1).object().name());
    // The first use was already taken out of the list above, so an empty list means the second tap
    // sent nothing.
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Failures(), -1);
}

TEST_F(MagicCards, WithNoneOwnedACardIsBoughtThenUsedOrTheShopOpens) {
    store().magic_cards = {0, 0, 0, 0};
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black})});
    // Exactly the price that the purchase report names, so having just enough gold must do.
    store().gold = 15;
    UseFromButton(2);
    // The purchase must be requested before the use.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"GoldData buy_booster_turn", "UseData buy_booster_turn"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"purchase Face-up Magic card 1 15 Gold",
                                                   "resource sink Gold 15 Store Face-up"}));
    // Too little for kind 0, so the tap leads to the shop, with no request sent and the card left
    // inactive.
    store().gold = 11;
    UseFromButton(0);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(store().is_magic[0]);
    EXPECT_EQ(Windows(), std::vector<std::string>{std::string(SHOP) + "(Clone)"});
}

TEST_F(MagicCards, FaceUpTurnsOnlyGridCardsAndKeepsAMetBlueGoal) {
    LevelObject level1;
    // The first card lies on the second, one column further and one layer lower; the third, at
    // column 13, is clear of both.
    level1.cards = {Grid(NameCard::Card5Red, 3, 5, 1), Grid(NameCard::Card8Red, 3, 6, 0),
                    Grid(NameCard::Card4Red, 3, 13, 0), Pile(NameCard::Card3Red), Stock(NameCard::Card9Red)};
    level1.cards[0].status = StatusCard::CardBack;
    level1.cards[1].status = StatusCard::CardBack;
    // Turning up this blue card must leave the goal count alone; cardBlue is set to 1 after the
    // deal to catch a recount.
    level1.cards[1].type = TypeCard::Blue;
    level1.cards[2].status = StatusCard::CardBack;
    DealAndSettle({level1});
    // A face-down card already played: it lies on the pile and keeps its status.
    level().level.cards[2].LeaveGrid();
    const std::string playedSprite = SpriteOf(CardObject(2));
    level().cardBlue = 1;
    // The flag is set by hand because the effect is called directly, without the button that would
    // set it.
    store().is_magic[2] = true;
    effects().InitMagicTurnCard();
    // Both face-down grid cards become Block, the covered one too; whether a card can be played is
    // a separate matter, checked through Enabled below.
    EXPECT_EQ(level().level.cards[0].status, StatusCard::Block);
    EXPECT_EQ(level().level.cards[1].status, StatusCard::Block);
    // Being on the grid decides, not the status: this card is also CardBack but has left the grid.
    EXPECT_EQ(level().level.cards[2].status, StatusCard::CardBack);
    EXPECT_EQ(SpriteOf(CardObject(2)), playedSprite);
    EXPECT_EQ(level().cardBlue, 1) << "a met blue goal stays met";
    EXPECT_TRUE(Enabled(0)) << "the uncover rule runs again: the top card is free";
    EXPECT_FALSE(Enabled(1)) << "the covered one shows its face, dimmed";
    // The sprite name is the card's name followed by its type, Card8Red and Blue.
    EXPECT_EQ(SpriteOf(CardObject(1)), "Card8RedBlue");
}

TEST_F(MagicCards, TheAsideSlotHoldsThePileCardAndGivesItBack) {
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black, NameCard::Card9Red})});
    store().is_magic[0] = true;
    effects().InitMagicBackupCard(true);
    // The third place of the fixture's aside layout, against -300 in the normal one.
    EXPECT_EQ(level().positionRightCards.x, -340);
    EXPECT_EQ(CardObject(1).localPosition().x, -340) << "the pile card moves with the layout";
    EXPECT_EQ(CardObject(2).localPosition().x, -40) << "so do the stock's cards";
    const int pile = level().currentCard;
    effects().DeferCard();
    EXPECT_TRUE(level().deferred);
    EXPECT_EQ(level().backupCard, pile);
    EXPECT_EQ(CardObject(pile).parent()->name(), "MagicBackupCard");
    // Gives the card drawn from the stock time to reach the pile.
    RunFor(1);
    EXPECT_NE(level().currentCard, pile) << "the stock's top went onto the pile";
    // With a card in the slot the same call works the other way: the parked card becomes the
    // current one again and backupCard returns to -1, the mark of an empty slot.
    effects().DeferCard();
    EXPECT_FALSE(level().deferred);
    EXPECT_EQ(level().currentCard, pile);
    EXPECT_EQ(level().backupCard, -1);
    // After the round trip no move is left on record, so undo has nothing of it to take back.
    EXPECT_TRUE(screen().Get<table::UndoMove>()->undoData.empty());
}

TEST_F(MagicCards, AnAsideTapWhileACardFliesTakesEffectOnceItHasLanded) {
    DealAndSettle({Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black, NameCard::Card9Red})});
    store().is_magic[0] = true;
    effects().InitMagicBackupCard(true);
    const int pile = level().currentCard;
    // Stands for a card in flight: the table counts as moving from Begin until Land.
    table::CardMotion::Handle flight = level().motion.Begin();
    effects().DeferCard();
    // Were both taps remembered, the second would give the card back on landing and deferred would
    // end up false.
    effects().DeferCard();
    EXPECT_FALSE(level().deferred) << "nothing moves while a card flies";
    EXPECT_EQ(level().backupCard, -1);
    flight->Land();
    // No frame runs after Land, so the waiting tap is carried out within that call.
    EXPECT_TRUE(level().deferred);
    EXPECT_EQ(level().backupCard, pile) << "one tap, taken once the card has landed";
}

TEST_F(MagicCards, TheAsideLayoutTreatsOnlyUndrawnCardsAsStock) {
    LevelObject level1 = Row({NameCard::Card3Red}, NameCard::Card2Red, {NameCard::Card9Black});
    // Gives the grid card the same status as a card in the stock, so a layout that went by status
    // alone would send it to the stock's place.
    level1.cards[0].status = StatusCard::CardBack;
    DealAndSettle({level1});
    // The grid card, dealt face down, has been played onto the pile: off the grid, still face down in its record.
    level().level.cards[0].LeaveGrid();
    store().is_magic[0] = true;
    effects().InitMagicBackupCard(true);
    // The played card belongs with the pile, at the right-hand place, while the undrawn card 2
    // goes to the stock's.
    EXPECT_EQ(CardObject(0).localPosition().x, level().positionRightCards.x);
    EXPECT_EQ(CardObject(2).localPosition().x, level().positionPackCards.x);
}

TEST_F(MagicCards, TheNextCardShowsTheFacesOfUndrawnStockCardsOnly) {
    LevelObject level1 = Row({NameCard::Card3Red}, NameCard::Card2Red, {NameCard::Card9Black});
    level1.cards[0].status = StatusCard::CardBack;
    DealAndSettle({level1});
    // The grid card, dealt face down, has been played onto the pile: off the grid, still face down in its record.
    level().level.cards[0].LeaveGrid();
    // Taken before the effect, so the check compares the card with how it looked rather than with
    // a fixed name.
    const std::string played = SpriteOf(CardObject(0));
    store().is_magic[1] = true;
    effects().InitMagicNextCard(true);
    EXPECT_EQ(SpriteOf(CardObject(2)), CardObject(2).name() + "_") << "the stock card shows its face";
    EXPECT_EQ(SpriteOf(CardObject(0)), played) << "the played card is left as it lies";
}

TEST_F(MagicCards, TheObstaclesRemoverClearsEveryKindHidesTheRemoversAndOnlyTheChainSounds) {
    store().magic_cards = {0, 0, 0, 1};
    LevelObject level1 = Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black});
    // Inserted in front, the three obstacles take indices 0 to 2 and push Row's own cards to 3 and
    // up.
    level1.cards.insert(level1.cards.begin(), {Grid(NameCard::Card9Red, 5, 9, 0, StateCard::Bandage),
                                               Grid(NameCard::Card8Red, 5, 11, 0, StateCard::Chain2),
                                               Grid(NameCard::Card7Red, 5, 13, 0, StateCard::LockGreen)});
    // The same level thirteen times, so that a level 13 exists to be the current one.
    DealAndSettle(
        {level1, level1, level1, level1, level1, level1, level1, level1, level1, level1, level1, level1, level1}, 13);
    // Without this the later check that the button is hidden could pass on a button that was never
    // shown.
    ASSERT_TRUE(level().bandageBooster->activeSelf());
    // Drops the clips of the deal, so the counts below cover the card's use alone.
    audio.played.clear();
    UseFromButton(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(level().level.cards[static_cast<std::size_t>(i)].state, StateCard::Normal);
    EXPECT_FALSE(level().bandageBooster->activeSelf());
    EXPECT_FALSE(level().chainBooster->activeSelf());
    EXPECT_EQ(Played("chain_card"), 1);
    EXPECT_EQ(Played("bandage_сard") + Played("key_card"), 0);
    EXPECT_FALSE(level().bandageBoosterBlock) << "run on the joker booster, the removers keep their flags";
}

}  // namespace
}  // namespace flow::testing
