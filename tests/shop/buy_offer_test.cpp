// The buy button of an offer popup: a gold pack after a test of the player's gold, a store pack through the test
// store; the offer counts as bought at the tap either way, and an offline gold buy reports nothing.
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/controls/button.h"
#include "shop/offers/buy_offer.h"
#include "shop/offers/offer_popup.h"
#include "shop/shop_fixture.h"

namespace shop::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests tap the buy button through ShowAndTap, then read what the tap left: the offer's counters,
// the requests, the reports and the popup's close event.
class BuyOffers : public ShopTest {
  protected:
    void SetUp() override {
        StartUp();
        ShopFrames(2);
        // Holds just what the tap needs: a window to close, the offer and the button. BuyOffer
        // carries its own template for the gold shop, which opens when the gold falls short.
        offers().popupTemplate = {"OfferPopupWindow", [](engine::Object& root) {
                                      root.Add<core::WindowAnimation>().popup = root.AddChild("Popup").ref();
                                      root.Add<OfferPopup>();
                                      engine::Object& buy = root.AddChild("BuyButton");
                                      buy.Add<engine::Button>();
                                      buy.Add<BuyOffer>().wndShopGold = {"ShopGoldWindow", [](engine::Object& shop) {
                                                                             shop.Add<core::WindowAnimation>().popup =
                                                                                 shop.AddChild("Popup").ref();
                                                                         }};
                                  }};
        // Counts only closes that raise the "closed" event. The popup can also go without one, so
        // tests check this count apart from the popup's absence.
        core::EventManager::StartListening("OfferPopupWindow(Clone)",
                                           core::Listener(*recording_, "closed", [this] { ++closedWithEvent; }));
    }
    /// Shows the offer's pack in a popup and taps its buy button.
    Offer& ShowAndTap(OfferName name, const char* pack, int gold) {
        Offer& offer = *offers().allOffers[static_cast<std::size_t>(name)];
        offer.Show(*PackByName(pack), OfferType::conversion);
        Frames(2);
        // Set after Show, so that this amount decides the purchase and has no part in showing the
        // offer.
        store().gold = gold;
        // Empties both records, so that what a test reads afterwards comes from the tap and not
        // from start-up or the show.
        Requests();
        reports.Take();
        scene().Find("BuyButton")->Get<BuyOffer>()->OnClick();
        RunFor(1);
        return offer;
    }
    int closedWithEvent = 0;
};

TEST_F(BuyOffers, TooLittleGoldOpensTheShopClosesThePopupQuietlyAndRecordsNothing) {
    // The pack costs 12 gold, so 11 is one short; the next test holds exactly 12 and buys.
    const Offer& offer = ShowAndTap(OfferName::XJoker, "XJoker_1c", 11);
    EXPECT_NE(scene().Find("ShopGoldWindow(Clone)"), nullptr);
    EXPECT_EQ(scene().Find("OfferPopupWindow(Clone)"), nullptr);
    EXPECT_EQ(closedWithEvent, 0);
    EXPECT_EQ(offer.CountBought(), 0);
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(BuyOffers, EnoughGoldBuysThePackByNameAndReportsItsContents) {
    const Offer& offer = ShowAndTap(OfferName::XJoker, "XJoker_1c", 12);
    EXPECT_EQ(closedWithEvent, 1);
    EXPECT_EQ(offer.countBoughtConversion, 1);
    // A gold pack is itself the target, with lot and transaction empty; a store pack has buy_gold
    // as target and fills both.
    EXPECT_THAT(Requests(), ElementsAre("GoldData(XJoker_1c,,)"));
    const auto sent = reports.Take();
    EXPECT_THAT(sent, Contains("dd inapp 1 Extra5 + 1Joker / Store / 1 / 12 / Gold"));
    EXPECT_THAT(sent, Contains("ga resource sink Gold 12 Store XJoker_1c"));
}

TEST_F(BuyOffers, OfflineTheGoldPackStaysRecordedButNothingIsReported) {
    reachability.Set(false);
    const Offer& offer = ShowAndTap(OfferName::XFree, "XFree_3c", 40);
    EXPECT_EQ(offer.CountBought(), 1);
    for (const std::string& line : reports.Take())
        EXPECT_FALSE(line.starts_with("dd inapp")) << line;
    EXPECT_THAT(Messages(), ElementsAre("error_buy"));
}

TEST_F(BuyOffers, AStorePackStartsItsProductsPurchaseWhateverTheGold) {
    const Offer& offer = ShowAndTap(OfferName::GoldJokerFree, "GoldJokerFree_2p", 0);
    // Read while the payment is still unanswered, so the count can only come from the tap.
    EXPECT_EQ(offer.CountBought(), 1);
    EXPECT_EQ(closedWithEvent, 1);
    ASSERT_TRUE(store_payments().Asking());
    store_payments().Answer(true);
    // The answer is taken when ShopFrames polls the test store, so the request is looked for after
    // it.
    ShopFrames(1);
    EXPECT_THAT(Requests(), ElementsAre(::testing::StartsWith("GoldData(buy_gold,GoldJokerFree_2p,test-")));
}

}  // namespace
}  // namespace shop::testing
