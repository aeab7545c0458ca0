// The shop's windows as the player sees them: every text in each language, fitting its box, never a raw term; and
// the real shop window under a bonus and a discount promotion.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/localization/localization.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/shop/shop_templates.h"
#include "shop/offers/offer_controller.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

// Opens shop windows directly through the game manager, lets a second of play pass and then reads
// their widgets: labels for wording and size, a sprite for its name, an icon for its opacity. Each
// test sets the language or the player-state store before it opens a window, and destroys that
// window before opening the next of a series. The offer popup and the test store's dialogs are
// reached through the offer controller and real taps instead.
class ShopLook : public ::testing::Test {
  protected:
    ShopLook() {
        folder = std::filesystem::temp_directory_path() / ("thistledown-shop-look-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        options.data = folder.string();
    }
    // Each test's Driver is a local of the test body, so it is gone before the fixture deletes the
    // folder.
    ~ShopLook() override { std::filesystem::remove_all(folder); }

    static void CheckTexts(engine::Object& root) {
        for (const engine::Label* label : root.GetAllInChildren<engine::Label>(true)) {
            SCOPED_TRACE(label->object().Path() + ": " + label->ShownText());
            // A label without a key holds plain text and passes; one with a key must show
            // something other than the key itself.
            EXPECT_TRUE(label->key.empty() || label->ShownText() != label->key) << "a raw term";
            // A limit of 0 means that the label has none. Otherwise one unit of excess is allowed:
            // at a maxWidth of 200, a width of 201 passes and 202 fails.
            EXPECT_TRUE(label->maxWidth == 0 || label->Layout().Width() <= label->maxWidth + 1);
            EXPECT_TRUE(label->maxHeight == 0 || label->Layout().Height() <= label->maxHeight + 1);
        }
    }
    static engine::Object& Open(Driver& game, const engine::Template& window) {
        engine::Object* opened = core::GameManager::Instance()->AddWindow(window, false);
        game.Run("wait 1");
        return *opened;
    }
    // A missing object reads as "(none)", so the comparison fails with that text instead of
    // crashing. An object that is found must carry a label.
    static std::string Text(Driver& game, const char* name) {
        engine::Object* object = game.app().scene().Find(name);
        return object ? object->Get<engine::Label>()->text : "(none)";
    }

    std::filesystem::path folder;
    app::Options options;
};

TEST_F(ShopLook, EveryTextOfTheShopsWindowsAndDialogsFitsItsBoxInEachLanguage) {
    Driver game(options);
    game.Run("wait 4");
    // The magic card window opened below needs a chosen card to describe.
    core::SocialManager::Instance->current_magic_card = 3;
    for (const char* language : {"English", "Russian", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(language));
        for (const auto& window :
             {scene::ShopWindowTemplate(), scene::BuyLifeWindowTemplate(), scene::BuyMagicCardWindowTemplate()}) {
            engine::Object& opened = Open(game, window);
            CheckTexts(opened);
            // Removed before the next window opens, so that later lookups by name cannot meet the
            // old one.
            opened.Destroy();
            game.Run("wait 0.5");
        }
        auto& offers = *shop::OfferController::Instance;
        // The list of offers is indexed by the numeric value of OfferName.
        offers.allOffers[static_cast<std::size_t>(shop::OfferName::GoldJoker)]->Show(
            shop::PackOf(shop::OfferName::GoldJoker, 3), shop::OfferType::conversion);
        game.Run("wait 1");
        engine::Object* popup = game.app().scene().Find("OfferPopupWindow(Clone)");
        ASSERT_NE(popup, nullptr);
        CheckTexts(*popup);
        popup->Destroy();
        // The first shop window was destroyed in the loop above, so a new one is opened to reach
        // the two dialogs by its buttons. Each dialog is dismissed before the next tap.
        engine::Object& shop = Open(game, scene::ShopWindowTemplate());
        ASSERT_TRUE(game.Run("tap BuyButton1")["ok"]);
        CheckTexts(*game.app().scene().Find("TestStoreDialog"));
        ASSERT_TRUE(game.Run("tap CancelButton")["ok"]);
        ASSERT_TRUE(game.Run("tap BuyButton6")["ok"]);
        CheckTexts(*game.app().scene().Find("TestVideoDialog"));
        ASSERT_TRUE(game.Run("tap SkipButton")["ok"]);
        shop.Destroy();
        game.Run("wait 0.5");
    }
}

TEST_F(ShopLook, TheShopShowsMoreGoldAndALowerPriceOfEitherSlotInSinglePrecision) {
    Driver game(options);
    game.Run("wait 4");
    core::SocialManager& store = *core::SocialManager::Instance;
    store.ActionData["0"].Code = "102";
    // Filling every entry with one factor makes the expected figures independent of the entry that
    // a lot uses. The 0.7 scales prices and the 1.5 scales gold.
    store.ActionData["0"].Koefs.fill(0.7f);
    store.ActionData["1"].Code = "105";
    store.ActionData["1"].Koefs.fill(1.5f);
    Open(game, scene::ShopWindowTemplate());
    EXPECT_EQ(Text(game, "GoldNumber1"), "2250");
    EXPECT_EQ(Text(game, "SaleNumber1"), "-30%");
    ASSERT_TRUE(game.Run("tap MagicTab")["ok"]);
    // The newbie set's 25 gold times 1.5 is 37.5, shown rounded up to 38; a price factor of 0.7 is
    // shown as 30 % off.
    EXPECT_EQ(Text(game, "GoldNumber12"), "38");
    EXPECT_EQ(Text(game, "SaleNumber12"), "-30%");
    // Newbie set sells 30 % off; the product of the discount is on sale with its own price.
    EXPECT_EQ(Text(game, "MoneyNumber12"), "$2.79");
    EXPECT_EQ(game.app().scene().Find("SaleIcon12")->alpha(), 1.f);
}

TEST_F(ShopLook, TheLifeWindowsBottleHoldsTheLivesThePlayerHas) {
    Driver game(options);
    game.Run("wait 4");
    for (const int lives : {0, 3}) {
        SCOPED_TRACE(lives);
        // Set before the window is opened, and a new window is opened for each count: 0 must give
        // bottle_0 and 3 must give bottle_3.
        core::SocialManager::Instance->life = lives;
        engine::Object& window = Open(game, scene::BuyLifeWindowTemplate());
        const engine::Object* bottle = window.FindChild("Popup/Panel/Content/Bottle");
        ASSERT_NE(bottle, nullptr);
        EXPECT_EQ(bottle->Get<engine::Sprite>()->name, "bottle_" + std::to_string(lives));
        window.Destroy();
        game.Run("wait 0.5");
    }
}

}  // namespace
}  // namespace playtest
