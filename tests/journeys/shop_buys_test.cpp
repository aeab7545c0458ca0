// Gold buys and videos by real taps against the stand-in server: the offer popup seven seconds into level 40, a
// store pack of an offer, full lives, a life video and a magic card; after each the level screen's gold, lives and
// count badges show what the player-state store holds, and the next run's login brings the same from the server.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "journeys/on_screen.h"
#include "scene/shop/shop_templates.h"
#include "shop/offers/offer_controller.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

constexpr int START_GOLD = 30;
constexpr int LEVEL_FORTY_STORY = 8;
/// A level without a story or a tutorial, whose screen shows every badge.
constexpr int PLAIN_LEVEL = 22;

class ShopBuys : public ::testing::Test {
  protected:
    ShopBuys() {
        folder =
            std::filesystem::temp_directory_path() / ("thistledown-buys-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        options.data = folder.string();
    }
    ~ShopBuys() override { std::filesystem::remove_all(folder); }
    static void Ok(Driver& game, const std::string& line) {
        const auto answer = game.Run(line);
        ASSERT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    }
    /// What the next run's login brings from the server, as the level screen shows it.
    nlohmann::json ServerFiguresOnScreen() {
        Driver again(options);
        again.Run("wait 4");
        again.Run("level " + std::to_string(PLAIN_LEVEL));
        again.Run("wait 1.5");
        return ExpectScreenShowsThePlayer(again);
    }
    /// The level screen shows the gold, lives and counts of the player-state store; returns them.
    static nlohmann::json ExpectScreenShowsThePlayer(Driver& game) {
        nlohmann::json shown = LevelScreenFigures(game);
        EXPECT_EQ(shown, PlayerFigures(game));
        return shown;
    }
    /// The pack of the popup that level 40 shows seven seconds in, or "none".
    static std::string PopupOfLevelForty(Driver& game) {
        // The story before level 40 has been read, so that nothing covers the level when the offer comes.
        core::SocialManager::Instance->story = LEVEL_FORTY_STORY;
        game.Run("level 40");
        game.Run("wait 8");
        if (!game.app().scene().Find("OfferPopupWindow(Clone)")) return "none";
        for (const auto& offer : shop::OfferController::Instance->allOffers)
            if (offer->countShowSession > 0) return shop::PackName(offer->lastPackShown);
        return "?";
    }

    std::filesystem::path folder;
    app::Options options;
};

TEST_F(ShopBuys, AnUnboughtOfferRaisesTheConversionTierOfTheNextRunAndOneShowIsAllOfARun) {
    constexpr std::int64_t START = 1'798'761'600;
    options.now = START;
    {
        Driver game(options);
        game.Run("wait 4");
        EXPECT_EQ(PopupOfLevelForty(game), "XJoker_1c");
        ASSERT_TRUE(game.Run("tap CloseButton")["ok"]);
        game.Run("wait 1");
        // The next deal of the run shows nothing: each offer shows once a run, and none other holds for a new player.
        EXPECT_EQ(PopupOfLevelForty(game), "none");
    }
    // Two hours later the unbought show counts: tier 2.
    options.now = START + 7200;
    {
        Driver game(options);
        game.Run("wait 4");
        EXPECT_EQ(PopupOfLevelForty(game), "XJoker_2c");
    }
}

TEST_F(ShopBuys, TheOfferPopupOfLevelFortySellsItsGoldPackAndTheServerAddsItsBoosters) {
    nlohmann::json after;
    {
        Driver game(options);
        game.Run("wait 4");
        ASSERT_EQ(PopupOfLevelForty(game), "XJoker_1c");
        Ok(game, "tap GoldBuyButton");
        game.Run("wait 2");
        EXPECT_EQ(game.app().scene().Find("OfferPopupWindow(Clone)"), nullptr);
        after = ExpectScreenShowsThePlayer(game);
        EXPECT_EQ(after["gold"], START_GOLD - 12);
        EXPECT_EQ(after["extra5_joker"], nlohmann::json::array({1, 1}));
    }
    EXPECT_EQ(ServerFiguresOnScreen(), after);
}

TEST_F(ShopBuys, AStorePackOfAnOfferIsPaidOnTheTestStoreAndCreditedWithItsContents) {
    nlohmann::json after;
    {
        Driver game(options);
        game.Run("wait 4");
        game.Run("level " + std::to_string(PLAIN_LEVEL));
        game.Run("wait 1.5");
        auto& offers = *shop::OfferController::Instance;
        offers.allOffers[static_cast<std::size_t>(shop::OfferName::GoldFree)]->Show(
            shop::PackOf(shop::OfferName::GoldFree, 0), shop::OfferType::conversion);
        game.Run("wait 1");
        Ok(game, "tap MoneyBuyButton");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        after = ExpectScreenShowsThePlayer(game);
        EXPECT_EQ(after["gold"], START_GOLD + 20);
        EXPECT_EQ(after["magic_cards"][3], 1 + 4);
    }
    EXPECT_EQ(ServerFiguresOnScreen(), after);
}

TEST_F(ShopBuys, FullLivesALifeVideoAndAMagicCardLeaveTheServersBalance) {
    nlohmann::json after;
    {
        Driver game(options);
        game.Run("wait 4");
        game.Run("level " + std::to_string(PLAIN_LEVEL));
        game.Run("wait 1.5");
        core::SocialManager& store = *core::SocialManager::Instance;
        store.LifeData(-3);
        core::GameManager::Instance()->AddWindow(scene::BuyLifeWindowTemplate(), false);
        game.Run("wait 1");
        Ok(game, "tap BuyLifeButton");
        game.Run("wait 2");
        EXPECT_EQ(ExpectScreenShowsThePlayer(game)["life"], 5);
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD - 9);

        store.LifeData(-2);
        core::GameManager::Instance()->AddWindow(scene::BuyLifeWindowTemplate(), false);
        game.Run("wait 1");
        Ok(game, "tap VideoButton");
        game.Run("wait 5");
        EXPECT_EQ(ExpectScreenShowsThePlayer(game)["life"], 4);
        EXPECT_EQ(game.Run("player")["life_rewarded_video"], 1);

        store.current_magic_card = 3;
        core::GameManager::Instance()->AddWindow(scene::BuyMagicCardWindowTemplate(), false);
        game.Run("wait 1");
        Ok(game, "tap BuyButton");
        game.Run("wait 2");
        EXPECT_EQ(game.app().scene().Find("BuyMagicCardWindow(Clone)"), nullptr);
        after = ExpectScreenShowsThePlayer(game);
        EXPECT_EQ(after["gold"], START_GOLD - 9 - 18);
        EXPECT_EQ(after["magic_cards"][3], 2);
    }
    // Lives are the device's own: the next run's may have refilled.
    const nlohmann::json server = ServerFiguresOnScreen();
    EXPECT_EQ(server["gold"], after["gold"]);
    EXPECT_EQ(server["magic_cards"], after["magic_cards"]);
    EXPECT_EQ(server["extra5_joker"], after["extra5_joker"]);
}

TEST_F(ShopBuys, AMagicCardShortOfGoldOpensTheShopOverItsWindowAndTheBackKeyLeavesTheWindowForLast) {
    Driver game(options);
    game.Run("wait 4");
    core::SocialManager& store = *core::SocialManager::Instance;
    store.current_magic_card = 3;
    store.gold = store.magic_price[3] - 1;
    core::GameManager::Instance()->AddWindow(scene::BuyMagicCardWindowTemplate(), false);
    game.Run("wait 1");
    Ok(game, "tap BuyButton");
    game.Run("wait 1");
    ASSERT_NE(game.app().scene().Find("ShopGoldWindow(Clone)"), nullptr);
    ASSERT_NE(game.app().scene().Find("BuyMagicCardWindow(Clone)"), nullptr);
    // The key goes to the shop on top; the card's window waits for the next one.
    Ok(game, "back");
    game.Run("wait 1");
    EXPECT_EQ(game.app().scene().Find("ShopGoldWindow(Clone)"), nullptr);
    EXPECT_NE(game.app().scene().Find("BuyMagicCardWindow(Clone)"), nullptr);
    Ok(game, "back");
    game.Run("wait 1");
    EXPECT_EQ(game.app().scene().Find("BuyMagicCardWindow(Clone)"), nullptr);
    EXPECT_EQ(game.Run("player")["magic_cards"][3], 1) << "nothing was bought";
}

}  // namespace
}  // namespace playtest
