// Full lives bought over a running level: the level is dealt again from its start when the lives were bought, and
// left as it is when the buy took its offline branch and bought nothing.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "flow/flow_fixture.h"
#include "shop/buy_boster.h"
#include "shop/window/buy_life.h"

namespace shop {
namespace {

class LivesOverLevel : public flow::testing::FlowTest {
  protected:
    LivesOverLevel() {
        DealAndSettle({table::testing::Row({table::NameCard::Card5Red}, table::NameCard::Card2Red,
                                           {table::NameCard::Card3Black})});
        dealt = level().countPackCard;
        // Five more stock cards, so that a new deal shows.
        store().gold = 100;
        engine::Object& more = scene().Create("BuyButton");
        more.Add<BuyBoster>().booster = flow::TypeBooster::GoOn_X5;
        Frames(1);
        more.Get<BuyBoster>()->OnClick();
        Requests();
        Reports();
    }
    /// The gold buy that the life window's close event runs, with gold enough.
    void BuyLives() {
        store().gold = 100;
        engine::Object& button = scene().Create("BuyLifeButton");
        button.Add<BuyLife>().wndShopGold = ShopTemplate();
        Frames(1);
        button.Get<BuyLife>()->GetLife();
        Frames(1);
    }
    int dealt = 0;
};

TEST_F(LivesOverLevel, BoughtLivesDealTheLevelAgainAndAnOfflineBuyLeavesItAsItIs) {
    ASSERT_EQ(level().countPackCard, dealt + 5);
    store().life = 2;

    SetOnline(false);
    BuyLives();
    EXPECT_TRUE(Windows().empty()) << "the buy went ahead, to its offline branch";
    EXPECT_EQ(store().life, 2);
    EXPECT_EQ(level().countPackCard, dealt + 5) << "no life was bought, and the level goes on";
    EXPECT_TRUE(Reports().empty());
    // The offline branch gives the saved gold back a moment later.
    RunFor(1);
    SetOnline(true);
    BuyLives();
    EXPECT_EQ(store().life, 5);
    EXPECT_EQ(level().countPackCard, dealt) << "dealt again from its start";
}

}  // namespace
}  // namespace shop
