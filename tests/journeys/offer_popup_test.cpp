// The offer popup and the shop's offer card as the player sees them: the price, the crossed full price, the discount
// badge and the contents of each kind of pack; the card's countdown to the end of its offer's hour; the catalogue
// rebuilt with the store's prices when the language changes, kept whole when a price is missing; and the shop's lots
// following the promotion codes current at each filling.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "journeys/on_screen.h"
#include "platform/sandbox/test_store_prices.h"
#include "scene/shop/shop_templates.h"
#include "shop/offers/offer_controller.h"
#include "shop/offers/offer_popup.h"
#include "shop/store/purchaser.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using shop::OfferName;

constexpr const char* POPUP = "OfferPopupWindow(Clone)";

/// The label's text when it is drawn: active and not faded out.
std::optional<std::string> Drawn(const engine::Ref<engine::Label>& ref) {
    const engine::Label* label = ref.TryGet();
    if (!label || !label->object().activeInHierarchy() || label->object().WorldAlpha() <= 0) return std::nullopt;
    return label->ShownText();
}

bool Drawn(const engine::Ref<engine::Object>& ref) {
    const engine::Object* object = ref.TryGet();
    return object && object->activeInHierarchy() && object->WorldAlpha() > 0;
}

/// The test store's price text of a product, as its dialog would ask it.
std::string StorePrice(const char* product) {
    return platform::TestStorePriceText(*platform::TestStorePrice(product));
}

/// What a popup or card shows.
struct Shown {
    bool goldButton = false, moneyButton = false;
    std::optional<std::string> price, crossed, badge;
    /// "sprite count" of each drawn slot.
    std::vector<std::string> contents;
};

Shown Read(const shop::OfferPopup& popup) {
    Shown shown;
    shown.goldButton = Drawn(popup.goldBuyButton);
    shown.moneyButton = Drawn(popup.moneyBuyButton);
    shown.price = Drawn(shown.goldButton ? popup.priceGoldButtonText : popup.priceMoneyButtonText);
    shown.crossed = Drawn(shown.goldButton ? popup.crossedPriceGoldButtonText : popup.crossedPriceMoneyButtonText);
    if (Drawn(popup.discountSprite)) shown.badge = Drawn(popup.discountText);
    for (const auto& slot : popup.items) {
        const shop::OfferItem* item = slot.TryGet();
        if (!item || !item->object().activeInHierarchy()) continue;
        shown.contents.push_back(item->itemIcon->name + " " + Drawn(item->itemNumber).value_or("?"));
    }
    return shown;
}

class OfferPopupJourney : public ::testing::Test {
  protected:
    OfferPopupJourney() {
        folder =
            std::filesystem::temp_directory_path() / ("thistledown-offer-popup-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        options.data = folder.string();
        options.now = START;
    }
    ~OfferPopupJourney() override { std::filesystem::remove_all(folder); }

    static void Ok(Driver& game, const std::string& line) {
        const auto answer = game.Run(line);
        ASSERT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    }
    static shop::Offer& Named(OfferName name) {
        return *shop::OfferController::Instance->allOffers[static_cast<std::size_t>(name)];
    }
    /// Shows the pack as a selection would and returns the popup it opened.
    static shop::OfferPopup& ShowPopup(Driver& game, OfferName offer, int slot) {
        Named(offer).Show(shop::PackOf(offer, slot), shop::OfferType::conversion);
        game.Run("wait 1");
        engine::Object* popup = game.app().scene().Find(POPUP);
        EXPECT_NE(popup, nullptr);
        return *popup->Get<shop::OfferPopup>();
    }
    static void ClosePopups(Driver& game) {
        for (engine::Object* popup : game.app().scene().FindAll(POPUP))
            popup->Destroy();
        game.Run("wait 0.5");
    }
    /// The store's prices come with the language's rebuild: a choice on the start menu's language panel.
    static void ChooseLanguage(Driver& game, const char* entry) {
        Ok(game, "tap Language");
        Ok(game, std::string("tap ") + entry);
    }

    static constexpr std::int64_t START = 1'798'761'600;
    std::filesystem::path folder;
    app::Options options;
};

TEST_F(OfferPopupJourney, EachKindOfPackShowsItsPriceCrossedPriceBadgeAndContents) {
    Driver game(options);
    game.Run("wait 4");
    const struct {
        OfferName offer;
        int slot;
        bool forGold;
        std::optional<std::string> price, crossed, badge;
        std::vector<std::string> contents;
    } cases[] = {
        // Gold packs: the crossed price is the gold at full price, in whole gold.
        {OfferName::XJoker, 2, true, "5", "12", "-60%", {"booster_icon_cards 1", "booster_icon_joker 1"}},
        {OfferName::XJoker,
         0,
         true,
         "12",
         std::nullopt,
         std::nullopt,
         {"booster_icon_cards 1", "booster_icon_joker 1"}},
        {OfferName::XJokerFree,
         1,
         true,
         "13",
         "18",
         "-30%",
         {"booster_icon_cards 1", "booster_icon_joker 1", "magic_card_3 1"}},
        {OfferName::XFree, 7, true, "55", std::nullopt, std::nullopt, {"booster_icon_cards 4", "magic_card_3 6"}},
        // Store packs: the store's price text over the undiscounted product's.
        {OfferName::GoldJoker,
         3,
         false,
         StorePrice("gold_joker_60_8_discount_25"),
         StorePrice("gold_joker_60_8"),
         "-25%",
         {"icon_gold_bonus 60", "booster_icon_joker 8"}},
        {OfferName::GoldFree,
         2,
         false,
         StorePrice("gold_free_20_4_discount_60"),
         StorePrice("gold_free_20_4"),
         "-60%",
         {"icon_gold_bonus 20", "magic_card_3 4"}},
        {OfferName::GoldJokerFree,
         5,
         false,
         StorePrice("gold_joke_free_60_8_8"),
         std::nullopt,
         std::nullopt,
         {"icon_gold_bonus 60", "booster_icon_joker 8", "magic_card_3 8"}},
        {OfferName::GoldMagic,
         7,
         false,
         StorePrice("gold_magic_550_8"),
         std::nullopt,
         std::nullopt,
         {"magic_card_0 8", "magic_card_1 8", "magic_card_2 8", "magic_card_3 8", "icon_gold_bonus 550"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shop::PackName(shop::PackOf(c.offer, c.slot)));
        const shop::OfferPopup& popup = ShowPopup(game, c.offer, c.slot);
        const Shown shown = Read(popup);
        EXPECT_EQ(shown.goldButton, c.forGold);
        EXPECT_EQ(shown.moneyButton, !c.forGold);
        EXPECT_EQ(shown.price, c.price);
        EXPECT_EQ(shown.crossed, c.crossed);
        EXPECT_EQ(shown.badge, c.badge);
        EXPECT_EQ(shown.contents, c.contents);
        // The popup counts its own hour down from its opening, a second ago at most.
        EXPECT_THAT(Drawn(popup.timer).value_or("?"), ::testing::AnyOf("01:00:00", "00:59:59"));
        ClosePopups(game);
    }
}

TEST_F(OfferPopupJourney, TheShopsCardCountsDownToTheEndOfItsOffersHourAndThenHides) {
    Driver game(options);
    game.Run("wait 4");
    ShowPopup(game, OfferName::GoldJoker, 0);
    ClosePopups(game);
    Ok(game, "clock 3570");
    core::GameManager::Instance()->AddWindow(scene::ShopWindowTemplate(), false);
    game.Run("wait 1");
    Ok(game, "tap OfferTab");
    engine::Object* card = game.app().scene().Find("OfferCards/OfferCard(Clone)");
    ASSERT_NE(card, nullptr);
    const shop::OfferPopup& shown = *card->Get<shop::OfferPopup>();
    EXPECT_EQ(Read(shown).price, StorePrice("gold_joker_20_4"));
    // To the end of the offer's hour, not an hour from the card's opening; the label is a second behind at most.
    const int left = Named(OfferName::GoldJoker).timeAddedToShop + shop::Offer::maxTimeLifeInShopInSecunds -
                     core::GameManager::GetCurrentDate();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 30);
    EXPECT_THAT(Drawn(shown.timer).value_or("?"),
                ::testing::AnyOf(shop::OfferPopup::TimerText(left), shop::OfferPopup::TimerText(left + 1)));
    Ok(game, "clock " + std::to_string(left));
    game.Run("wait 1.1");
    EXPECT_EQ(game.app().scene().Find("OfferCards/OfferCard(Clone)"), nullptr) << "the card hides when the hour ends";
}

TEST_F(OfferPopupJourney, TooLittleGoldOnACardInTheShopTurnsTheShopToItsGoldTabAndBuysNothing) {
    Driver game(options);
    game.Run("wait 4");
    ShowPopup(game, OfferName::XJoker, 0);
    ClosePopups(game);
    core::SocialManager::Instance->gold = 11;
    core::GameManager::Instance()->AddWindow(scene::ShopWindowTemplate(), false);
    game.Run("wait 1");
    Ok(game, "tap OfferTab");
    EXPECT_EQ(game.app().scene().Find("OfferPage")->alpha(), 1.f);
    Ok(game, "tap OfferCard(Clone)/GoldBuyButton");
    game.Run("wait 1");
    EXPECT_NE(game.app().scene().Find("ShopGoldWindow(Clone)"), nullptr);
    EXPECT_EQ(game.app().scene().Find("GoldPage")->alpha(), 1.f);
    EXPECT_EQ(game.app().scene().Find("OfferPage")->alpha(), 0.f);
    EXPECT_NE(game.app().scene().Find("OfferCards/OfferCard(Clone)"), nullptr) << "the card stays in place";
    EXPECT_EQ(Named(OfferName::XJoker).CountBought(), 0);
    EXPECT_EQ(game.Run("player")["extra5_joker"], nlohmann::json::array({0, 0}));
}

TEST_F(OfferPopupJourney, ALanguageChangeRebuildsTheCatalogueWithTheStoresPricesAndAMissingOneKeepsTheOldList) {
    Driver game(options);
    game.Run("wait 4");
    EXPECT_EQ(Read(ShowPopup(game, OfferName::Gold, 5)).price, StorePrice("gold_60"));
    ClosePopups(game);

    // The store reports another price; the next rebuild takes it, and popups opened after it show it.
    shop::Purchaser::allPrices["gold_60"] = "€5.49";
    ChooseLanguage(game, "LanguageGerman");
    EXPECT_EQ(Read(ShowPopup(game, OfferName::Gold, 5)).price, "€5.49");
    ClosePopups(game);

    // With one product's price gone the rebuild stops and the catalogue stays as it was, prices and all.
    shop::Purchaser::allPrices["gold_60"] = "€6.99";
    shop::Purchaser::allPrices.erase("gold_magic_25_1");
    ChooseLanguage(game, "LanguageEnglish");
    EXPECT_EQ(Read(ShowPopup(game, OfferName::Gold, 5)).price, "€5.49");
    ClosePopups(game);
    EXPECT_EQ(Read(ShowPopup(game, OfferName::GoldMagic, 0)).price, StorePrice("gold_magic_25_1"));
}

TEST_F(OfferPopupJourney, TheShopFillsItsLotsWithThePromotionCodesCurrentAtEachFilling) {
    Driver game(options);
    game.Run("wait 4");
    core::GameManager::Instance()->AddWindow(scene::ShopWindowTemplate(), false);
    game.Run("wait 1");
    EXPECT_EQ(ShownText(game, "GoldNumber1"), "1500");
    EXPECT_EQ(ShownText(game, "SaleNumber1"), std::nullopt);
    // The server's next reply brings a bonus in slot "1" and a discount in slot "0": the tab shows them when it is
    // filled again.
    core::SocialManager& store = *core::SocialManager::Instance;
    store.ActionData["1"].Code = "105";
    store.ActionData["1"].Koefs.fill(1.25f);
    store.ActionData["0"].Code = "102";
    store.ActionData["0"].Koefs.fill(0.5f);
    Ok(game, "tap MagicTab");
    EXPECT_EQ(ShownText(game, "GoldNumber11"), "62") << "50 × 1.25 in single precision, half to even";
    EXPECT_EQ(ShownText(game, "SaleNumber11"), "-50%");
    EXPECT_EQ(ShownText(game, "MoneyNumber11"), StorePrice("standard_set_price50"));
    Ok(game, "tap GoldTab");
    EXPECT_EQ(ShownText(game, "GoldNumber1"), "1875");
    EXPECT_EQ(ShownText(game, "SaleNumber1"), "-50%");
    EXPECT_EQ(ShownText(game, "MoneyNumber1"), StorePrice("gold1600_price50"));
    EXPECT_EQ(ShownText(game, "GoldNumber6"), "2") << "the video lot keeps its gold";
}

}  // namespace
}  // namespace playtest
