// The choice of a special offer: by mode (conversion until the first purchase, progressive after), by tier, by the
// offer's condition on the player's boosters, cards and gold, and by its limits; and its counters across a restart.
#include <gmock/gmock.h>

#include <limits>

#include "core/player/social_manager.h"
#include "core/storage/player_prefs_extend.h"
#include "core/storage/store_saver.h"
#include "engine/template.h"
#include "shop/offers/offer_popup.h"
#include "shop/shop_fixture.h"

namespace shop::testing {
namespace {

constexpr std::string_view MAGIC = core::SocialManager::magicCardAndBoostersZPPKey;

class Offers : public ShopTest {
  protected:
    void SetUp() override {
        StartUp();
        // A popup that only holds the offer, so that a show can be seen.
        offers().popupTemplate = {"OfferPopupWindow", [](engine::Object& root) { root.Add<OfferPopup>(); }};
        Owned({{"extra5", 1},
               {"joker", 1},
               {"MagicCards0", 1},
               {"MagicCards1", 1},
               {"MagicCards2", 1},
               {"MagicCards3", 1}});
        store().gold = 100;
    }
    void Owned(std::initializer_list<std::pair<const char*, int>> counts) {
        for (const auto& [name, count] : counts)
            store().SetValueToVar(MAGIC, name, std::to_string(count));
    }
    Offer& Named(OfferName name) { return *offers().allOffers[static_cast<std::size_t>(name)]; }
    /// The pack shown by one selection, or "none".
    std::string Select() {
        if (!offers().TryActivateOffer()) return "none";
        for (const auto& offer : offers().allOffers)
            if (offer->countShowSession > 0 && offer->timeAddedToShop == core::GameManager::GetCurrentDate())
                return PackName(offer->lastPackShown);
        return "?";
    }
    void After(double seconds) { wallClock.Advance(seconds); }
    /// A restart of the offers: a new controller loads what was saved.
    void Restart() {
        core::OfferGameSaver::storeSaver.reset();
        offers().Initialize();
    }
};

TEST_F(Offers, EachConditionHoldsOnlyForThePlayerItDescribes) {
    const struct {
        std::initializer_list<std::pair<const char*, int>> owned;
        int gold;
        const char* pack;
    } cases[] = {
        {{}, 100, "none"},
        {{{"joker", 0}}, 100, "XJoker_1c"},
        {{{"extra5", 0}}, 100, "XJoker_1c"},
        {{{"joker", 0}, {"MagicCards3", 0}}, 100, "XJoker_1c"},
        {{{"MagicCards0", 0}, {"MagicCards1", 0}, {"MagicCards2", 0}, {"MagicCards3", 0}}, 100, "GoldMagic_1c"},
        {{}, 11, "Gold_1c"},
        {{}, -1, "Gold_1c"},
        {{{"MagicCards3", 0}}, 12, "none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        for (const auto& offer : offers().allOffers) {
            offer->FromData({});
            offer->lastPackShown = UNKNOWN_PACK;
            offer->countShowSession = 0;
        }
        Owned({{"extra5", 1},
               {"joker", 1},
               {"MagicCards0", 1},
               {"MagicCards1", 1},
               {"MagicCards2", 1},
               {"MagicCards3", 1}});
        Owned(c.owned);
        store().gold = c.gold;
        EXPECT_EQ(Select(), c.pack);
    }
}

TEST_F(Offers, ConversionTiersRiseWithEveryUnboughtShowAndStopAtTheFifth) {
    Owned({{"joker", 0}});
    EXPECT_EQ(Select(), "XJoker_1c");
    EXPECT_EQ(offers().GetActiveOffers().size(), 0u);
    After(1);
    EXPECT_EQ(offers().GetActiveOffers().size(), 1u);
    // While it is in the shop it does not count; an hour later it does.
    EXPECT_EQ(offers().GetTierLvlConversion(), 1);
    After(3600);
    EXPECT_EQ(offers().GetTierLvlConversion(), 2);
    Named(OfferName::XJoker).countShowConversion = 7;
    Named(OfferName::XJoker).SaveToPP();
    EXPECT_EQ(Named(OfferName::XJoker).GetSuitablePack(offers().GetTierLvlConversion(), OfferType::conversion),
              *PackByName("XJoker_5c"));
    // One show per offer and run.
    EXPECT_EQ(Select(), "none");
    Restart();
    EXPECT_EQ(Named(OfferName::XJoker).countShowSession, 0);
    EXPECT_EQ(Select(), "XJoker_5c");
}

TEST_F(Offers, AfterAPurchaseTheTierFollowsTheTotalPaid) {
    const struct {
        float paid;
        int tier;
    } scale[] = {{0, 1}, {199, 1}, {200, 2}, {499, 3}, {799, 4}, {800, 5}, {1e9f, 5}};
    for (const auto& c : scale)
        EXPECT_EQ(OfferController::CalculateLvlProgressiveTier(c.paid / 100), c.tier) << c.paid;

    Owned({{"joker", 0}});
    EXPECT_EQ(Select(), "XJoker_1c");
    After(1);
    Named(OfferName::XJoker).Buy();
    EXPECT_EQ(Offer::PurchasersCountHaveBought(), 1);
    EXPECT_EQ(Named(OfferName::XJoker).GetCurrentStatus(), StatusOffer::canShow);
    Restart();
    // Progressive now: tier 4 and 5 show the highest progressive pack.
    Offer::SetTotalAmountPaid(5);
    EXPECT_EQ(Select(), "XJoker_3p");
    EXPECT_EQ(core::PlayerPrefsExtend::GetInt("XJoker"), 4);
}

TEST_F(Offers, TheLimitsOfShowsAndPurchasesCountTheShowsAndPurchasesOfEarlierRuns) {
    Owned({{"joker", 0}});
    Offer& offer = Named(OfferName::XJoker);
    offer.maxCountShow = 2;
    EXPECT_EQ(Select(), "XJoker_1c");
    After(7200);
    Restart();
    EXPECT_EQ(Select(), "XJoker_2c");
    After(7200);
    Restart();
    // Each run has shown it once only, but two shows in all are its limit.
    EXPECT_EQ(Select(), "none");

    offer.maxCountShow = std::numeric_limits<int>::max();
    offer.maxCountBought = 1;
    EXPECT_EQ(Select(), "XJoker_3c");
    After(1);
    offer.Buy();
    After(7200);
    Restart();
    // Progressive now, and its one purchase is used up.
    EXPECT_EQ(Select(), "none");
    offer.maxCountBought = 2;
    EXPECT_EQ(Select(), "XJoker_1p");
}

TEST_F(Offers, CountersTimesAndPacksOutliveARestartAndAClockSetBackIsRepaired) {
    Owned({{"joker", 0}});
    EXPECT_EQ(Select(), "XJoker_1c");
    const int shownAt = Named(OfferName::XJoker).timeAddedToShop;
    Restart();
    const Offer& loaded = Named(OfferName::XJoker);
    EXPECT_EQ(loaded.countShowConversion, 1);
    EXPECT_EQ(loaded.timeAddedToShop, shownAt);
    EXPECT_EQ(loaded.lastPackShown, *PackByName("XJoker_1c"));
    EXPECT_THAT(preferences.GetString("StoreSaveKey"), ::testing::HasSubstr("{\"countShowConversion\":1,"));

    After(-600);
    Restart();
    const int now = core::GameManager::GetCurrentDate();
    EXPECT_EQ(Named(OfferName::XJoker).timeAddedToShop, now);
    EXPECT_EQ(Named(OfferName::XJoker).timeLastBought, now - 120);
    EXPECT_THAT(failures, ::testing::Contains("Offer times was fixed."));
}

TEST_F(Offers, AnUnreadableCountEndsTheSelectionWithoutAShow) {
    store().SetValueToVar(MAGIC, "extra5", "many");
    EXPECT_EQ(Select(), "none");
    EXPECT_THAT(failures, ::testing::Contains(::testing::HasSubstr("extra5")));
    for (const auto& offer : offers().allOffers)
        EXPECT_EQ(offer->CountShow(), 0);
}

}  // namespace
}  // namespace shop::testing
