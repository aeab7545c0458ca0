// Store purchases: which product a lot or pack is sold as, the price texts, and how a completed payment is credited:
// by the product paid for, finished with the store only once the server answered it, counted once, and sent again
// after a restart only once the player is logged in.
#include <gmock/gmock.h>

#include "core/player/social_manager.h"
#include "online/network_api.h"
#include "platform/key_value_store.h"
#include "shop/shop_fixture.h"
#include "shop/store/local_price_string.h"
#include "shop/store/product_ids.h"

namespace shop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class Purchases : public ShopTest {
  protected:
    /// Starts the store and the game, with the player logged in.
    void Open() {
        StartUp();
        ShopFrames(2);
        ASSERT_TRUE(store_payments().IsReady());
        reports.Take();
    }
    /// Buys lot 0 and pays on the test store's dialog.
    std::string Pay(int lot = 0) {
        purchaser().BuyLot(lot, store().itemsLot[static_cast<std::size_t>(lot)]);
        store_payments().Answer(true);
        ShopFrames(1);
        return LastUnfinished();
    }
    /// The transaction of the payment that the test store still holds last; a payment finished too early fails here.
    std::string LastUnfinished() {
        const auto& open = store_payments().Unfinished();
        if (open.empty()) {
            ADD_FAILURE() << "the store holds no unfinished payment";
            return "none";
        }
        return open.back().transactionId;
    }
};

TEST_F(Purchases, APromotionOfSlotZeroPicksTheVariantInSinglePrecision) {
    const struct {
        const char* code;
        float koef;
        int lot;
        const char* product;
    } cases[] = {{"102", 0.4f, 3, "gold120_price60"},     {"102", 0.4f, 2, "gold240"},
                 {"104", 0.8f, 0, "gold1600_price20"},    {"104", 0.8f, 2, "gold240"},
                 {"105", 1.2f, 11, "newbie_set_gold20"},  {"105", 1.3f, 11, "newbie_set"},
                 {"105", 1.5f, 7, "ultimatum_gold50"},    {"102", 0.3f, 7, "ultimatum_price70"},
                 {"102", 0.7f, 11, "newbie_set_price30"}, {"102", 0.5f, 6, "addelete"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        Promote("0", c.code, c.koef);
        Promote("1", "0", 1);
        EXPECT_EQ(Purchaser::ProductOfLot(c.lot), c.product);
    }
    // Slot "1" never changes the product, whatever it runs.
    Promote("0", "0", 1);
    Promote("1", "102", 0.8f);
    EXPECT_EQ(Purchaser::ProductOfLot(0), "gold1600");
}

TEST_F(Purchases, AllNinetySevenProductsAreOnSaleWithAPriceAndMapBackToTheirLotOrPack) {
    Open();
    const auto ids = AllProductIds();
    ASSERT_THAT(ids, SizeIs(97));
    int lots = 0, packs = 0;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Purchaser::allPrices.count(id));
        EXPECT_EQ(Purchaser::allPrices[id].front(), '$');
        const auto meaning = MeaningOfProduct(id);
        ASSERT_TRUE(meaning);
        if (meaning->lot) {
            ++lots;
            const LotProducts* family = LotFamily(*meaning->lot);
            ASSERT_NE(family, nullptr);
            EXPECT_TRUE(id.starts_with(family->base));
        } else {
            ++packs;
            ASSERT_NE(meaning->pack, UNKNOWN_PACK);
            EXPECT_EQ(PackProduct(meaning->pack), id);
        }
    }
    EXPECT_EQ(lots, 57);
    EXPECT_EQ(packs, 40);
    // The two misspelt ids stand as the store has them, and report their gold.
    EXPECT_EQ(MeaningOfProduct("goldf_free_600_20")->pack, *PackByName("GoldFree_3p"));
    EXPECT_EQ(MeaningOfProduct("gold_joke_free_60_8_8")->pack, *PackByName("GoldJokerFree_1p"));
    EXPECT_EQ(MeaningOfProduct("gold_joker_free_200_12_12")->gold, 200);
    EXPECT_EQ(MeaningOfProduct("newbie_set_gold50")->gold, 38);
    EXPECT_EQ(MeaningOfProduct("gold120_price60")->itemName, "60 gold - discount 60%");
}

TEST_F(Purchases, PriceTextsFollowTheDiscountProductsAndNameWhatIsMissing) {
    EXPECT_EQ(LocalPriceString::PriceLocalize(10, 40), "(ﾟ︵ﾟ)");
    Open();
    EXPECT_EQ(LocalPriceString::PriceLocalize(10, 40), Purchaser::allPrices["standard_set_price40"]);
    EXPECT_EQ(LocalPriceString::PriceLocalize(10, 30), Purchaser::allPrices["standard_set"]);
    EXPECT_EQ(LocalPriceString::PriceLocalize(6, 50), Purchaser::allPrices["addelete"]);
    EXPECT_EQ(LocalPriceString::PriceLocalize(5, 0), "Unknown data for i= 5");
    EXPECT_NE(Purchaser::allPrices["standard_set_price40"], Purchaser::allPrices["standard_set"]);
}

TEST_F(Purchases, AnOfferPackIsSoldAsItsProductAndAWrongNameBuysNothing) {
    Open();
    purchaser().BuyOffer("GoldJokerFree_2p");
    EXPECT_TRUE(store_payments().Asking());
    store_payments().Answer(false);
    purchaser().BuyOffer("XJoker_1c");
    EXPECT_FALSE(store_payments().Asking());
    EXPECT_THAT(failures, ::testing::Contains("### Unable Purchase Offer - Wrong PackName!"));
}

TEST_F(Purchases, ACompletedPaymentIsCreditedAsTheProductPaidForNotTheLastBuyTapped) {
    Open();
    purchaser().BuyLot(0, store().itemsLot[0]);
    // Another buy is tapped before the first payment comes in.
    purchaser().lot = store().itemsLot[11];
    store_payments().Answer(true);
    ShopFrames(1);
    const std::string transaction = LastUnfinished();
    EXPECT_THAT(Requests(), ElementsAre("GoldData(buy_gold,GooglePlay_gold_1," + transaction + ")"));

    purchaser().BuyOffer("GoldJokerFree_2p");
    store_payments().Answer(true);
    ShopFrames(1);
    EXPECT_THAT(Requests(), ElementsAre(HasSubstr("GoldData(buy_gold,GoldJokerFree_2p,")));
    for (const std::string& line : lines)
        EXPECT_THAT(line, Not(HasSubstr(transaction)));
}

TEST_F(Purchases, APaymentIsFinishedCountedAndReportedOnceOnlyWhenItsCreditIsAnswered) {
    Open();
    const std::string transaction = Pay(0);
    ASSERT_THAT(store_payments().Unfinished(), SizeIs(1));
    EXPECT_THAT(reports.Take(), IsEmpty());

    online::NetworkApi::CreditSettled(transaction);
    EXPECT_THAT(store_payments().Unfinished(), IsEmpty());
    // $49.99 counts as 4900 hundredths.
    EXPECT_FLOAT_EQ(Offer::TotalAmountPaid(), 4900);
    EXPECT_FLOAT_EQ(Offer::MostExpensivePurchase(), 4900);
    const auto sent = reports.Take();
    EXPECT_THAT(sent, ::testing::Contains("ga resource sink USD 4900 IAP TotalAmountPaid"));
    EXPECT_THAT(sent, ::testing::Contains("ga resource source Gold 1500 IAP 1500 gold"));
    EXPECT_THAT(sent, ::testing::Contains("dd accrual 1500 Gold purchased"));
    EXPECT_THAT(sent, ::testing::Contains(HasSubstr("ga business USD 4900 Consumable 1500 gold")));

    // An answer that comes again changes nothing.
    online::NetworkApi::CreditSettled(transaction);
    EXPECT_FLOAT_EQ(Offer::TotalAmountPaid(), 4900);
    EXPECT_THAT(reports.Take(), IsEmpty());
}

TEST_F(Purchases, TheAdRemovalIsSetAtThePaymentAndReportsNoGold) {
    Open();
    reachability.Set(false);
    const std::string transaction = Pay(6);
    EXPECT_EQ(core::SocialManager::Secure().GetInt("ad_delete", 0), 1);
    // Offline the credit takes its branch; the payment stays with the store for the next start.
    EXPECT_THAT(store_payments().Unfinished(), SizeIs(1));
    EXPECT_THAT(Messages(), ElementsAre("error_buy"));
    reachability.Set(true);
    online::NetworkApi::CreditSettled(transaction);
    const auto sent = reports.Take();
    EXPECT_THAT(sent, Not(::testing::Contains(HasSubstr("source Gold"))));
    EXPECT_THAT(sent, Not(::testing::Contains(HasSubstr("dd accrual"))));
}

TEST_F(Purchases, APaymentLeftOpenIsReportedAfterARestartAndCreditedOnceTheLoginHasEnded) {
    Open();
    reachability.Set(false);
    const std::string transaction = Pay(2);
    Requests();
    // The process ends here; a new start finds the payment in the data folder.
    NewStore();
    ASSERT_THAT(store_payments().Unfinished(), SizeIs(1));
    reachability.Set(true);
    store().isConnected = false;
    core::GameServer::IsLoggedIn = false;
    NewPurchaser();
    ShopFrames(3);
    EXPECT_THAT(Requests(), IsEmpty());
    store().isConnected = true;
    core::GameServer::IsLoggedIn = true;
    ShopFrames(2);
    EXPECT_THAT(Requests(), ElementsAre("GoldData(buy_gold,GooglePlay_gold_3," + transaction + ")"));
    online::NetworkApi::CreditSettled(transaction);
    EXPECT_THAT(store_payments().Unfinished(), IsEmpty());
    NewStore();
    EXPECT_THAT(store_payments().Unfinished(), IsEmpty());
}

}  // namespace
}  // namespace shop::testing
