// The booster row: stocked boosters used from stock or bought, removers bought, the shop for lack of gold, the
// cards and jokers they add, the removers' effect on the table, and what is counted and reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/flow_fixture.h"
#include "table/card.h"

namespace flow::testing {
namespace {

using table::ItemCard;
using table::LevelObject;
using table::NameCard;
using table::StateCard;
using table::StatusCard;
using table::testing::Grid;
using table::testing::Row;

// Deals small levels and looks at the stock, the windows, the requests and the reports after a
// booster is used. Reading requests or reports empties their record, so DealRow reads both to
// leave out what the deal itself caused.
class Boosters : public FlowTest {
  protected:
    /// A row of two cards, a pile card and a stock of two; the joker stands last in the record, never copied.
    void DealRow() {
        LevelObject row = Row({NameCard::Card5Red, NameCard::Card9Black}, NameCard::Card2Red,
                              {NameCard::Card3Black, NameCard::CardJoker});
        DealAndSettle({row});
        Requests();
        Reports();
    }
    int StockCount() const { return level().countPackCard; }
    // Looks for the shop under its name as an opened window, with (Clone) added to that of the
    // template.
    bool ShopOpen() const {
        const auto windows = Windows();
        return std::ranges::find(windows, std::string(SHOP) + "(Clone)") != windows.end();
    }
};

TEST_F(Boosters, StockedBoosterIsUsedFromStockElseBoughtElseTheShopOpens) {
    // The price is 12: gold of 11 opens the shop and sends nothing, while exactly 12 is enough to
    // buy. A stocked booster needs no gold and sends UseData instead of GoldData. A count of -1 is
    // treated as an empty stock, so the booster is bought.
    const struct {
        const char* button;
        int owned, gold;
        const char* request;
        int cardsAdded, jokersAdded;
        bool shop;
    } cases[] = {
        {"CardsBooster", 3, 0, "UseData buy_booster_cards", 5, 0, false},
        {"JokerBooster", 0, 11, nullptr, 0, 0, true},
        {"JokerBooster", 0, 12, "GoldData buy_booster_joker", 0, 1, false},
        {"CardsBooster", -1, 40, "GoldData buy_booster_cards", 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " owned " << c.owned << " gold " << c.gold);
        // Both counts are set alike, so a case need not say which of them its button reads.
        store().extra5_joker = {c.owned, c.owned};
        store().gold = c.gold;
        DealRow();
        const int stock = StockCount(), bonus = level().countBonusCard;
        Tap(c.button);
        EXPECT_EQ(StockCount() - stock, c.cardsAdded);
        EXPECT_EQ(level().countBonusCard - bonus, c.jokersAdded);
        EXPECT_EQ(ShopOpen(), c.shop);
        const auto sent = Requests();
        if (c.request) {
            EXPECT_EQ(sent, std::vector<std::string>{c.request});
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Clears the table and closes the shop if it was opened, or the next case would find it
        // still there.
        level().ClearLevel(false);
        screen().SetActive(false);
        for (auto* window : scene().FindAllOfType<core::WindowAnimation>())
            window->object().Destroy();
        Frames(1);
    }
}

TEST_F(Boosters, BadgesShowTheCountOrThePriceAndANegativeCountHidesBoth) {
    const struct {
        int owned;
        bool count, price;
    } cases[] = {{2, true, false}, {0, false, true}, {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        store().extra5_joker = {c.owned, 0};
        // Below the price of 12, so the badge's picture is the disabled one in each case, even
        // where the badge is hidden.
        store().gold = 5;
        Booster& cards = BoosterNamed("CardsBooster");
        cards.price = 12;
        cards.BoosterState();
        EXPECT_EQ(cards.info->activeSelf(), c.count);
        EXPECT_EQ(cards.goldSprite->object().activeSelf(), c.price);
        EXPECT_EQ(cards.goldSprite->name, "booster_cost_disabled");
    }
}

TEST_F(Boosters, AddedCardsJoinTheStockFaceDownAndNeverCopyAJokerOrTheLastCard) {
    LevelObject row = Row({NameCard::Card5Red}, NameCard::Card2Red, {});
    row.cards.push_back(table::testing::Stock(NameCard::CardJoker));
    DealAndSettle({row});
    ASSERT_EQ(level().currentPackCard, 2);
    // Draw the only stock card, so that the stock is empty.
    TapCard(2);
    RunFor(1);
    ASSERT_EQ(level().currentPackCard, -1);
    // New cards go to the end of the record, so its old length is the index of the first one
    // added.
    const std::size_t before = level().level.cards.size();
    const int stock = StockCount();
    // Draws alternate between the highest and the lowest candidate: the joker is drawn and drawn again past.
    draw = [n = 0](int from, int to) mutable { return n++ % 2 == 0 ? to : from; };
    BoosterNamed("CardsBooster").AddCards(5);
    EXPECT_EQ(StockCount(), stock + 5);
    // The stock had run out, at -1, so the first added card becomes the one to draw next.
    EXPECT_EQ(level().currentPackCard, static_cast<int>(before));
    for (std::size_t i = before; i < level().level.cards.size(); ++i) {
        const ItemCard& added = level().level.cards[i];
        EXPECT_NE(added.card, NameCard::CardJoker);
        EXPECT_EQ(added.status, StatusCard::CardBack);
        // The objects in cardsLevel keep the same order as the records, so one index serves both.
        EXPECT_EQ(SpriteOf(*level().cardsLevel[i]), "CardBack");
    }
}

TEST_F(Boosters, UnderTheNextCardMagicAddedCardsShowTheirFaces) {
    DealRow();
    // Set after the deal, so the face can only come from AddCards looking at the choice itself.
    store().is_magic[1] = true;
    BoosterNamed("CardsBooster").AddCards(1);
    const engine::Object& added = *level().cardsLevel.back();
    // A face picture is named after its card with an underscore added; a card lying face down
    // would show CardBack.
    EXPECT_EQ(SpriteOf(added), added.name() + "_");
}

TEST_F(Boosters, TheBandageRemoverFreesOnlyUncoveredCardsAndRunsNoUncoverPass) {
    LevelObject level1;
    // The 8 lies one layer higher at column 10 and overlaps the 6 at column 9, while the 5 at
    // column 5 lies free.
    level1.cards = {Grid(NameCard::Card5Red, 3, 5, 0, StateCard::Bandage),
                    Grid(NameCard::Card6Red, 3, 9, 0, StateCard::Bandage), Grid(NameCard::Card8Red, 3, 10, 1),
                    table::testing::Pile(NameCard::Card2Red), table::testing::Stock(NameCard::Card3Red)};
    DealAndSettle({level1});
    BoosterNamed("BandageBooster").RemoveBandage(true);
    // Both bandages come off, the covered one too; being covered only keeps the second card from
    // being enabled.
    EXPECT_EQ(level().level.cards[0].state, StateCard::Normal);
    EXPECT_EQ(level().level.cards[1].state, StateCard::Normal);
    EXPECT_TRUE(Enabled(0));
    EXPECT_FALSE(Enabled(1)) << "the card under the 8 stays covered";
    EXPECT_TRUE(level().bandageBoosterBlock);
}

TEST_F(Boosters, TheChainRemoverBreaksTheChainEachCardShowsAndAlwaysSounds) {
    LevelObject level1;
    level1.cards = {Grid(NameCard::Card5Red, 3, 5, 0, StateCard::Chain3), Grid(NameCard::Card6Red, 3, 9, 0),
                    table::testing::Pile(NameCard::Card2Red), table::testing::Stock(NameCard::Card3Red)};
    DealAndSettle({level1});
    auto& chained = *CardObject(0).Get<table::Card>();
    // The card shows its second chain while the level's stage has moved elsewhere.
    for (const auto& chain : chained.chainCard)
        chain->SetActive(false);
    // The card's own index points to its second chain and the level's stage says 3. The remover
    // has to go by the card, or it would break a chain that is not showing.
    chained.currentIndexChains = 1;
    chained.chainCard[1]->SetActive(true);
    level().currentChain = 3;
    // The deal may have played this sound already, so only the difference counts.
    const int sounds = Played("chain_card");
    BoosterNamed("ChainBooster").RemoveChain(false);
    EXPECT_FALSE(chained.chainCard[1]->activeSelf());
    EXPECT_TRUE(chained.animChainCard[1]->activeSelf());
    EXPECT_EQ(Played("chain_card"), sounds + 1);
    EXPECT_TRUE(level().chainBoosterBlock);
}

TEST_F(Boosters, ARemoverIsBlockedOnlyOnceNoCardOfItsKindRemains) {
    // What is left decides: a Key or a Machete alone gives the remover nothing to do and blocks
    // it, while a KeyGreen, a Liana or a Branch4 keeps it open. The joker booster is no remover
    // and sets none of the flags.
    const struct {
        const char* button;
        std::vector<StateCard> left;
        bool blocked;
    } cases[] = {
        {"LockBooster", {StateCard::Key}, true},        {"LockBooster", {StateCard::Key, StateCard::KeyGreen}, false},
        {"LianaBooster", {StateCard::Machete}, true},   {"LianaBooster", {StateCard::Liana}, false},
        {"BranchBooster", {StateCard::Branch4}, false}, {"JokerBooster", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        LevelObject level1 = Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Red});
        int column = 7;
        for (StateCard state : c.left)
            level1.cards.insert(level1.cards.begin(), Grid(NameCard::Card9Red, 5, column += 2, 0, state));
        DealAndSettle({level1});
        auto& row = *screen().Get<BoosterRow>();
        row.BlockBoster(c.button);
        const std::array flags{level().lockBoosterBlock, level().lianaBoosterBlock, level().branchBoosterBlock};
        // Counts the raised flags, so a block that spilled over to a second remover would fail
        // here too.
        EXPECT_EQ(std::ranges::count(flags, true), c.blocked ? 1 : 0);
        level().ClearLevel(false);
        screen().SetActive(false);
        Frames(1);
    }
}

TEST_F(Boosters, ATapCountsAndReportsItsPurchaseOnlineOnly) {
    store().extra5_joker = {0, 0};
    store().gold = 100;
    LevelObject level1 = Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Red});
    // Gives the bandage remover a card to work on; the row alone has none.
    level1.cards.insert(level1.cards.begin(), Grid(NameCard::Card9Red, 5, 13, 0, StateCard::Bandage));
    DealAndSettle({level1});
    // Drops what the deal reported, so that the next reading holds the purchase and its gold
    // alone.
    Reports();
    Tap("BandageBooster");
    // Counted on the tap itself, without waiting for the server's reply.
    EXPECT_EQ(counters().ropes_remover, 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"purchase Ropes remover Booster 1 12 Gold",
                                                   "resource sink GOLD 12 Store buy_booster_bandage"}));
    // The gold request leaves gold pending until its reply, which this server never sends.
    store().gold = 100;
    Tap("CardsBooster");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"purchase 5 additional cards Booster 1 12 Gold",
                                                   "resource sink Gold 12 Store buy_booster_cards"}));
    // Offline the request takes its offline branch: nothing added, counted or reported as bought.
    SetOnline(false);
    // Enough to buy with, so being offline is the only reason left for the tap to do nothing.
    store().gold = 100;
    const int stock = StockCount();
    Tap("JokerBooster");
    EXPECT_EQ(StockCount(), stock);
    EXPECT_EQ(counters().joker, 0);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace flow::testing
