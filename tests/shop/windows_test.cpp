// The shop window's lots under the three promotion codes in either slot, its tab bar, its buy buttons, and the
// gold buys of the magic-card and life windows, offline included.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "platform/key_value_store.h"
#include "shop/shop_fixture.h"
#include "shop/window/buy_gold.h"
#include "shop/window/buy_life.h"
#include "shop/window/buy_magic_card.h"
#include "shop/window/shop_gold.h"

namespace shop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A shop window with just the objects that the shop fills by name, and a life window with its two buttons.
engine::Template SmallShop() {
    // The root carries the shop itself and a popup child, which the window animation needs a
    // reference to before the window opens.
    return {"ShopGoldWindow", [](engine::Object& root) {
                root.Add<core::WindowAnimation>().popup = root.AddChild("Popup").ref();
                root.Add<ShopGold>();
                // Object names count from 1 while the lots' index counts from 0, so "BuyButton1"
                // belongs to lot index 0.
                for (int n = 1; n <= 12; ++n) {
                    for (const char* name : {"GoldNumber", "MoneyNumber", "SaleNumber"})
                        root.AddChild(fmt::format("{}{}", name, n)).Add<engine::Label>();
                    // Badges start fully transparent, so a test that reads an alpha of 1 knows
                    // that the shop raised it.
                    root.AddChild(fmt::format("SaleIcon{}", n)).SetAlpha(0);
                    engine::Object& buy = root.AddChild(fmt::format("BuyButton{}", n));
                    buy.Add<engine::Button>();
                    buy.Add<BuyGold>();
                }
                root.AddChild("TheBestIcon4").SetAlpha(0);
            }};
}

// The shop template travels inside the buy button, so a refused purchase can open the shop without
// a window registered elsewhere. An opened copy is found in the scene under the template's name
// with "(Clone)" added.
engine::Template SmallLifeWindow() {
    return {"BuyLifeWindow", [](engine::Object& root) {
                root.Add<core::WindowAnimation>().popup = root.AddChild("Popup").ref();
                engine::Object& buy = root.AddChild("BuyLifeButton");
                buy.Add<engine::Button>();
                buy.Add<BuyLife>().wndShopGold = SmallShop();
                engine::Object& video = root.AddChild("VideoButton");
                video.Add<engine::Button>();
                video.Add<GetLife>();
            }};
}

// Opens the small windows through the manager and reads them back by object name. Names repeat
// between windows of the same kind, so a test that opens one again has to close the earlier one
// first.
class Windows : public ShopTest {
  protected:
    void SetUp() override {
        StartUp();
        ShopFrames(2);
    }
    // An absent object gives "(none)" and not an empty string, because several checks expect a
    // label that exists but is still empty. An object that is found must carry a label.
    std::string Text(const std::string& name) {
        engine::Object* object = scene().Find(name);
        return object ? object->Get<engine::Label>()->text : "(none)";
    }
    /// The purchase reports sent since the last call: in-app purchases and resource events.
    std::vector<std::string> PurchaseReports() {
        // Taking the reports empties the whole list, so lines of other kinds are dropped here as
        // well and cannot be read later.
        std::vector<std::string> kept;
        for (const std::string& line : reports.Take())
            if (line.starts_with("dd inapp") || line.starts_with("ga resource")) kept.push_back(line);
        return kept;
    }
    float Alpha(const std::string& name) { return scene().Find(name)->alpha(); }
    // The two frames let the new window start up and fill its labels before a test reads them. The
    // reference is good until the window is closed.
    engine::Object& Open(const engine::Template& window) {
        engine::Object* opened = manager().AddWindow(window, false);
        Frames(2);
        return *opened;
    }
    // The second that runs after the close lets the closing finish, so that a later lookup by name
    // does not meet the old window.
    void Close(engine::Object& window) {
        window.Get<core::WindowAnimation>()->CloseWindow(false);
        RunFor(1);
    }
};

TEST_F(Windows, TheThreeCodesRaiseGoldOrCutPricesInEitherSlotSlotZeroFirst) {
    // Expected prices come from the purchaser's own table, so the cases check which product is
    // shown and do not depend on the price text.
    const std::string base0 = Purchaser::allPrices["gold1600"], cut20 = Purchaser::allPrices["gold1600_price20"];
    // The factor belongs to the code in its slot: above 1 it multiplies gold, below 1 it cuts the
    // price. With "105" at 1.2, lot 1 goes from 1500 to 1800, lot 3 from 200 to 240 and lot 12
    // from 25 to 30. An empty sale text also means that no badge is expected.
    const struct {
        const char* slot0;
        float koef0;
        const char* slot1;
        float koef1;
        std::string gold1, price1, sale1, gold12, gold3, price3;
    } cases[] = {
        // 25 × 1.5 gives 38 and 1500 × 1.5 gives 2250, in single precision; no badge.
        {"105", 1.5f, "0", 1, "2250", base0, "", "38", "300", Purchaser::allPrices["gold240"]},
        {"0", 1, "105", 1.5f, "2250", base0, "", "38", "300", Purchaser::allPrices["gold240"]},
        // 0.8 is 20 % off lots 1 and 2 only under "104".
        {"104", 0.8f, "0", 1, "1500", cut20, "-20%", "25", "200", Purchaser::allPrices["gold240"]},
        {"0", 1, "104", 0.8f, "1500", cut20, "-20%", "25", "200", Purchaser::allPrices["gold240"]},
        // A bonus anywhere stops "104".
        {"104", 0.8f, "105", 1.2f, "1800", base0, "", "30", "240", Purchaser::allPrices["gold240"]},
        // "102" reaches every lot; 0.7 is 30 % off, which lot 3 does not sell, so its base price shows.
        {"102", 0.7f, "0", 1, "1500", base0, "-30%", "25", "200", Purchaser::allPrices["gold240"]},
        {"105", 1.5f, "102", 0.5f, "2250", Purchaser::allPrices["gold1600_price50"], "-50%", "38", "300",
         Purchaser::allPrices["gold240_price50"]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} / {} {}", c.slot0, c.koef0, c.slot1, c.koef1));
        // Both slots are written for each case, even the idle one with "0", since a code left from
        // the case before would change the result.
        Promote("0", c.slot0, c.koef0);
        Promote("1", c.slot1, c.koef1);
        engine::Object& shop = Open(SmallShop());
        EXPECT_EQ(Text("GoldNumber1"), c.gold1);
        EXPECT_EQ(Text("MoneyNumber1"), c.price1);
        EXPECT_EQ(Text("SaleNumber1"), c.sale1);
        EXPECT_EQ(Alpha("SaleIcon1"), c.sale1.empty() ? 0.f : 1.f);
        EXPECT_EQ(Text("GoldNumber3"), c.gold3);
        EXPECT_EQ(Text("MoneyNumber3"), c.price3);
        // The video keeps its gold, the sets fill when their tab is chosen.
        EXPECT_EQ(Text("GoldNumber6"), "2");
        EXPECT_EQ(Text("GoldNumber12"), "");
        // Lot 12 is one of the sets, so its label stays empty until this switch. The promotion has
        // to reach it here too, not just at the opening.
        shop.Get<ShopGold>()->TabSwitcher(ShopTab::MAGIC);
        EXPECT_EQ(Text("GoldNumber12"), c.gold12);
        Close(shop);
    }
}

TEST_F(Windows, TheBestValueBadgeShowsWhenLotFourHasNoDiscountAndTheLotsReachTheirButtons) {
    engine::Object& shop = Open(SmallShop());
    EXPECT_EQ(Alpha("TheBestIcon4"), 1.f);
    EXPECT_EQ(scene().Find("BuyButton7")->Get<BuyGold>()->lot, "GooglePlay_ad");
    EXPECT_EQ(scene().Find("BuyButton1")->Get<BuyGold>()->index, 0);
    EXPECT_TRUE(store_payments().IsReady());
    // A tap has to leave the store with an open question. Answering it with false ends the
    // purchase before the window goes away.
    scene().Find("BuyButton1")->Get<BuyGold>()->OnClick();
    EXPECT_TRUE(store_payments().Asking());
    store_payments().Answer(false);
    Close(shop);
}

TEST_F(Windows, TheThirdGoldVideoOfADayGreysItsButtonAtTheTapAndTheNextDayFreesIt) {
    engine::Object& shop = Open(SmallShop());
    auto* video = scene().Find("BuyButton6")->Get<BuyGold>();
    // Four taps against a limit of three: the last one must leave the counter at 3.
    for (int tap = 0; tap < 4; ++tap)
        video->OnClick();
    EXPECT_EQ(store().counter_rewarded_video, 3);
    EXPECT_FALSE(scene().Find("BuyButton6")->Get<engine::Button>()->isEnabled);
    Close(shop);
    // A full day, 24 × 3600 = 86400 seconds, moves the clock to the next date whatever the hour
    // was. The button is then looked up again, because the earlier pointer belongs to the closed
    // window.
    wallClock.Advance(24 * 3600);
    Open(SmallShop());
    EXPECT_EQ(store().counter_rewarded_video, 0);
    EXPECT_TRUE(scene().Find("BuyButton6")->Get<engine::Button>()->isEnabled);
}

TEST_F(Windows, WithTheAdsRemovedItsButtonIsGreyedWhenTheShopOpens) {
    // The flag has to be stored before the window opens, as the button's state is checked right
    // after the opening. Button 7 holds the ad-removal lot.
    core::SocialManager::Secure().SetInt("ad_delete", 1);
    Open(SmallShop());
    EXPECT_FALSE(scene().Find("BuyButton7")->Get<engine::Button>()->isEnabled);
}

TEST_F(Windows, FullLivesForNineGoldOnlyWithFewerThanFiveLivesAndOfflineNoLifeIsBought) {
    // The rows stand on both sides of each limit: 4 lives with 9 gold buys, 5 lives or 8 gold
    // leads to the shop, and offline neither happens although 20 gold would be enough.
    const struct {
        int lives, gold;
        bool reachable;
        bool bought;
        bool shopOpens;
    } cases[] = {
        {4, 9, true, true, false}, {5, 9, true, false, true}, {4, 8, true, false, true}, {2, 20, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} lives {} gold {}", c.lives, c.gold, c.reachable ? "online" : "offline"));
        store().life = c.lives;
        store().gold = c.gold;
        // The gold goes into the stored variable as well as the field, so that both agree
        // whichever of them the purchase reads.
        store().SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", std::to_string(c.gold));
        reachability.Set(c.reachable);
        Open(SmallLifeWindow());
        // Opening the window may itself send something. Emptying both logs here leaves just what
        // the tap causes.
        Requests();
        reports.Take();
        scene().Find("BuyLifeButton")->Get<BuyLife>()->OnClick();
        RunFor(1);
        EXPECT_EQ(scene().Find("ShopGoldWindow(Clone)") != nullptr, c.shopOpens);
        const auto sent = PurchaseReports();
        if (c.bought) {
            EXPECT_EQ(store().life, 5);
            // The price is the whole 9 gold, so the balance ends at exactly zero.
            EXPECT_EQ(store().gold, 0);
            EXPECT_THAT(Requests(), ElementsAre("GoldData(buy_life,,)"));
            EXPECT_THAT(sent, ::testing::Contains("dd inapp Life / Full life / 5 / 9 / Gold"));
            EXPECT_THAT(sent, ::testing::Contains("ga resource sink Gold 9 Store buy_5_lives"));
        } else {
            EXPECT_EQ(store().life, c.lives);
            EXPECT_THAT(sent, IsEmpty());
        }
        if (engine::Object* shop = scene().Find("ShopGoldWindow(Clone)")) Close(*shop);
    }
}

TEST_F(Windows, AMagicCardAtItsPriceIsBoughtOneGoldLessOpensTheShopAndOfflineReportsNothing) {
    // Selects the card on sale; the expected reports name it "Obstacles remover" and give its
    // price as 18 gold.
    store().current_magic_card = 3;
    const struct {
        int gold;
        bool reachable;
        bool requested, reported, stays, shop;
    } cases[] = {{18, true, true, true, false, false},
                 {17, true, false, false, true, true},
                 {30, false, false, false, true, false}};
    engine::Template window{"BuyMagicCardWindow", [](engine::Object& root) {
                                root.Add<core::WindowAnimation>().popup = root.AddChild("Popup").ref();
                                root.Add<BuyMagicCard>().wndShop = SmallShop();
                            }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        store().gold = c.gold;
        reachability.Set(c.reachable);
        // Reset in each row, so that reachability alone makes the offline case differ.
        store().isConnected = true;
        engine::Object& opened = Open(window);
        Requests();
        reports.Take();
        opened.Get<BuyMagicCard>()->BuyMagic();
        RunFor(1);
        EXPECT_EQ(!Requests().empty(), c.requested);
        const auto sent = PurchaseReports();
        EXPECT_EQ(!sent.empty(), c.reported);
        if (c.reported) {
            EXPECT_THAT(sent, ElementsAre("dd inapp Obstacles remover / Magic card / 1 / 18 / Gold",
                                          "ga resource sink Gold 18 Store Obstacles remover"));
        }
        // A purchase closes its window, while a refusal leaves it open, with the shop over it if
        // gold was short.
        EXPECT_EQ(scene().Find("BuyMagicCardWindow(Clone)") != nullptr, c.stays);
        EXPECT_EQ(scene().Find("ShopGoldWindow(Clone)") != nullptr, c.shop);
        // The shop goes first because it was opened last. Whatever stayed open would otherwise be
        // found by the next row's lookups.
        for (const char* name : {"ShopGoldWindow(Clone)", "BuyMagicCardWindow(Clone)"})
            if (engine::Object* open = scene().Find(name)) Close(*open);
    }
}

}  // namespace
}  // namespace shop::testing
