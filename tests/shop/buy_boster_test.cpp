// The gold buy buttons of the continue offers: the price test, what a buy gives the level and what it counts and
// reports.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "flow/flow_fixture.h"
#include "shop/buy_boster.h"

namespace shop {
namespace {

using flow::TypeBooster;
using table::NameCard;
using table::StateCard;

class BuyBosterTest : public flow::testing::FlowTest {
  protected:
    // Deals one small level and settles it, then drops the requests and reports this caused, so
    // that each test sees only what its own clicks produce.
    BuyBosterTest() {
        table::LevelObject row = table::testing::Row({NameCard::Card5Red}, NameCard::Card2Red, {NameCard::Card3Black});
        // Inserted at the front so that the bandaged card is cards[0], the one whose state is
        // checked after the free offer.
        row.cards.insert(row.cards.begin(), table::testing::Grid(NameCard::Card9Red, 5, 13, 0, StateCard::Bandage));
        DealAndSettle({row});
        Requests();
        Reports();
    }
    // Places a buy button for one offer in the running scene. Its fields are set before the frame
    // runs, so the component has its offer and shop window from its first frame on.
    BuyBoster& Button(TypeBooster kind) {
        engine::Object& object = scene().Create("BuyButton");
        auto& buy = object.Add<BuyBoster>();
        buy.booster = kind;
        buy.wndShopGold = ShopTemplate();
        Frames(1);
        return buy;
    }
};

TEST_F(BuyBosterTest, GoldEqualToThePriceBuysAndOneLessOpensTheShop) {
    // The offer costs 9, so this is one short: no request goes out, and the shop window is up a
    // frame later.
    store().gold = 8;
    BuyBoster& buy = Button(TypeBooster::GoOn_X5);
    buy.OnClick();
    EXPECT_TRUE(Requests().empty());
    Frames(1);
    EXPECT_EQ(Windows(), std::vector<std::string>{std::string(SHOP) + "(Clone)"});
    store().gold = 9;
    const int stock = level().countPackCard;
    // The same button buys once the gold suffices, as the balance is looked at on each click.
    buy.OnClick();
    EXPECT_EQ(Requests(), std::vector<std::string>{"GoldData GoOn_X5"});
    EXPECT_EQ(level().countPackCard, stock + 5);
}

TEST_F(BuyBosterTest, TheSecondBoosterPackDoesNothingWithGoldOrWithout) {
    // With no gold, another offer would open the shop, but this one doesn't do even that.
    for (const int gold : {0, 100}) {
        SCOPED_TRACE(gold);
        store().gold = gold;
        const int stock = level().countPackCard;
        Button(TypeBooster::BoosterPack2).OnClick();
        Frames(2);
        EXPECT_TRUE(Requests().empty());
        EXPECT_TRUE(Windows().empty());
        EXPECT_EQ(level().countPackCard, stock);
        EXPECT_EQ(store().gold, gold);
    }
}

TEST_F(BuyBosterTest, EachOfferGivesItsCardsAndCountsAndReportsThem) {
    const struct {
        TypeBooster kind;
        // Cards are counted in units of five: GoOn_X10 adds 10 cards but 2 units, and
        // GoOn_X5JokerFree adds 5 cards and 1 unit.
        int cards, jokers, cardUnits, jokerCount, removers;
        std::vector<std::string> reports;
    } cases[] = {
        {TypeBooster::GoOn_X10,
         10,
         0,
         2,
         0,
         0,
         {"purchase GoOn_X10 Booster 1 15 Gold", "resource sink Gold 15 Store GoOn_X10"}},
        {TypeBooster::GoOn_2Joker,
         0,
         2,
         0,
         2,
         0,
         {"purchase GoOn_2Joker Booster 1 15 Gold", "resource sink Gold 15 Store GoOn_2Joker"}},
        {TypeBooster::GoOn_X5JokerFree,
         5,
         1,
         1,
         1,
         1,
         {"purchase GoOn_X5JokerFree Booster 5 19 Gold", "resource sink Gold 19 Store GoOn_X5JokerFree"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(flow::KindOf(c.kind).name);
        // The counters start from zero in each case, while the level carries on from the last one.
        // That is why cards and jokers are compared as differences from the amounts noted before
        // the click.
        counters().ResetParams();
        store().gold = 100;
        const int stock = level().countPackCard, bonus = level().countBonusCard;
        Button(c.kind).OnClick();
        EXPECT_EQ(level().countPackCard - stock, c.cards);
        EXPECT_EQ(level().countBonusCard - bonus, c.jokers);
        EXPECT_EQ(counters().additional_cards_5, c.cardUnits);
        EXPECT_EQ(counters().joker, c.jokerCount);
        EXPECT_EQ(counters().obstacles_remover, c.removers);
        EXPECT_EQ(Reports(), c.reports);
    }
    // Only the last case removes an obstacle, so the bandage is checked once, after the loop.
    EXPECT_EQ(level().level.cards[0].state, StateCard::Normal) << "the free offer removed the bandage";
}

TEST_F(BuyBosterTest, TwoBuysInOneLevelAddUpAndAnOfflineBuyCountsNothing) {
    counters().ResetParams();
    for (int i = 0; i < 2; ++i) {
        // Refilled before each click, so that the price can't stop the second buy.
        store().gold = 100;
        Button(TypeBooster::GoOn_X5Joker).OnClick();
    }
    EXPECT_EQ(counters().additional_cards_5, 2);
    EXPECT_EQ(counters().joker, 2);
    // Offline, the click adds neither cards nor counts although the gold would be enough.
    SetOnline(false);
    store().gold = 100;
    const int stock = level().countPackCard;
    Button(TypeBooster::GoOn_X5).OnClick();
    EXPECT_EQ(level().countPackCard, stock);
    EXPECT_EQ(counters().additional_cards_5, 2);
}

}  // namespace
}  // namespace shop
