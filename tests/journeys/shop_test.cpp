// The shop through real taps against the stand-in server: gold lots, a set, the ad removal and a gold video from
// the shop window, paid on the test store's dialog; and payments that the server never answered, credited once
// after the next start.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "platform/key_value_store.h"
#include "scene/shop/shop_templates.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

/// What a new account holds on the stand-in.
constexpr int START_GOLD = 30;

class ShopJourney : public ::testing::Test {
  protected:
    ShopJourney() {
        folder =
            std::filesystem::temp_directory_path() / ("thistledown-shop-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        options.data = folder.string();
    }
    ~ShopJourney() override { std::filesystem::remove_all(folder); }

    static void OpenShop(Driver& game) {
        core::GameManager::Instance()->AddWindow(scene::ShopWindowTemplate(), false);
        game.Run("wait 1");
    }
    static void Ok(Driver& game, const std::string& line) {
        const auto answer = game.Run(line);
        ASSERT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    }
    /// The gold the next run's login brings from the server.
    int ServerGold() {
        Driver again(options);
        again.Run("wait 4");
        return again.Run("player")["gold"];
    }
    /// The payments that the test store still holds.
    std::size_t Unfinished() const {
        std::ifstream in(folder / "payments.json");
        if (!in) return 0;
        return nlohmann::json::parse(in)["unfinished"].size();
    }

    std::filesystem::path folder;
    app::Options options;
};

TEST_F(ShopJourney, GoldLotsASetTheAdRemovalAndAGoldVideoLeaveTheSameBalanceOnScreenAndOnTheServer) {
    int gold = 0;
    {
        Driver game(options);
        game.Run("wait 4");
        ASSERT_EQ(game.Run("player")["gold"], START_GOLD);
        OpenShop(game);
        // The 20 gold lot, paid on the test store's dialog; the credit closes the shop.
        Ok(game, "tap BuyButton5");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 20);
        EXPECT_EQ(game.app().scene().Find("ShopGoldWindow(Clone)"), nullptr);

        // The newbie set on the sets tab: 25 gold and its cards.
        OpenShop(game);
        Ok(game, "tap MagicTab");
        Ok(game, "tap BuyButton12");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 20 + 25);

        // A cancelled purchase changes nothing.
        OpenShop(game);
        Ok(game, "tap BuyButton1");
        Ok(game, "tap CancelButton");
        game.Run("wait 1");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 45);

        // The ad removal.
        Ok(game, "tap BuyButton7");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(core::SocialManager::Secure().GetInt("ad_delete", 0), 1);

        // A gold video, watched to its end on the test video.
        OpenShop(game);
        Ok(game, "tap BuyButton6");
        game.Run("wait 1");
        EXPECT_NE(game.app().scene().Find("TestVideoDialog"), nullptr);
        game.Run("wait 4");
        gold = game.Run("player")["gold"];
        EXPECT_EQ(gold, START_GOLD + 45 + 2);
        EXPECT_EQ(game.Run("player")["counter_rewarded_video"], 1);
        const auto log = game.Run("log");
        for (const auto& line : log["lines"])
            EXPECT_NE(line["type"], "error") << line["text"];
    }
    EXPECT_EQ(Unfinished(), 0u);
    EXPECT_EQ(ServerGold(), gold);
}

TEST_F(ShopJourney, APaymentThatCompletesOfflineOrJustBeforeAKillIsCreditedExactlyOnceAtTheNextStart) {
    {
        Driver game(options);
        game.Run("wait 4");
        OpenShop(game);
        game.Run("reachable off");
        Ok(game, "tap BuyButton5");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD);
        game.Run("reachable on");
        OpenShop(game);
        Ok(game, "tap BuyButton4");
        // Paid, and the process ends before the store's answer reaches the game.
        Ok(game, "tap PayButton");
    }
    EXPECT_EQ(Unfinished(), 2u);
    {
        Driver game(options);
        game.Run("wait 5");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 20 + 60);
    }
    EXPECT_EQ(Unfinished(), 0u);
    EXPECT_EQ(ServerGold(), START_GOLD + 80);
}

}  // namespace
}  // namespace playtest
