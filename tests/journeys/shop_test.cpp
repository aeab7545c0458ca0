// The shop through real taps against the stand-in server: gold lots, a set, the ad removal and a gold video from
// the shop window of the locations screen, paid on the test store's dialog, each leaving on screen the balance the
// server keeps; and payments that the server never answered, credited once after the next start.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/player/social_manager.h"
#include "engine/widgets/controls/button.h"
#include "journeys/on_screen.h"
#include "platform/key_value_store.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

/// What a new account holds on the stand-in.
constexpr int START_GOLD = 30;
/// A level without a story or a tutorial, whose screen shows every badge.
constexpr int PLAIN_LEVEL = 22;
constexpr int MESSAGE_WAITS = 20;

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

    /// Play leads a player who has won the first level to the locations screen, whose button opens the shop.
    static void ToLocations(Driver& game) {
        core::SocialManager::Instance->stars[0] = 1;
        Ok(game, "tap PlayButton");
        game.Run("wait 2");
    }
    static void TapShop(Driver& game) {
        Ok(game, "tap ShopButton");
        game.Run("wait 1");
    }
    /// The service message of an offline buy goes by itself.
    static void WaitForMessages(Driver& game) {
        for (int i = 0; i < MESSAGE_WAITS && game.app().scene().Find("ServicesMessageWindow(Clone)"); ++i)
            game.Run("wait 0.5");
    }
    /// The header shows the gold of the player-state store.
    static void ExpectGoldShown(Driver& game) {
        EXPECT_EQ(ShownGold(game), std::to_string(game.Run("player")["gold"].get<int>()));
    }
    static void Ok(Driver& game, const std::string& line) {
        const auto answer = game.Run(line);
        ASSERT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    }
    /// What the next run's login brings from the server, as the level screen shows it; it must be what the
    /// player-state store holds.
    nlohmann::json ServerFiguresOnScreen() {
        Driver again(options);
        again.Run("wait 4");
        again.Run("level " + std::to_string(PLAIN_LEVEL));
        again.Run("wait 1.5");
        nlohmann::json shown = LevelScreenFigures(again);
        EXPECT_EQ(shown, PlayerFigures(again));
        return shown;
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
    nlohmann::json after;
    {
        Driver game(options);
        game.Run("wait 4");
        ASSERT_EQ(game.Run("player")["gold"], START_GOLD);
        ToLocations(game);
        ExpectGoldShown(game);
        TapShop(game);
        // The 20 gold lot, paid on the test store's dialog; the credit closes the shop.
        Ok(game, "tap BuyButton5");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 20);
        EXPECT_EQ(game.app().scene().Find("ShopGoldWindow(Clone)"), nullptr);
        EXPECT_EQ(ShownGold(game), std::to_string(START_GOLD + 20));

        // The newbie set on the sets tab: 25 gold and its cards.
        TapShop(game);
        Ok(game, "tap MagicTab");
        Ok(game, "tap BuyButton12");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 20 + 25);
        ExpectGoldShown(game);

        // A cancelled purchase changes nothing.
        TapShop(game);
        Ok(game, "tap BuyButton1");
        Ok(game, "tap CancelButton");
        game.Run("wait 1");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 45);

        // The ad removal, whose button then greys.
        Ok(game, "tap BuyButton7");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(core::SocialManager::Secure().GetInt("ad_delete", 0), 1);
        ExpectGoldShown(game);
        TapShop(game);
        EXPECT_EQ(game.app().scene().Find("BuyButton7")->Get<engine::Button>()->isEnabled, false);

        // A gold video, watched to its end on the test video.
        Ok(game, "tap BuyButton6");
        game.Run("wait 1");
        EXPECT_NE(game.app().scene().Find("TestVideoDialog"), nullptr);
        game.Run("wait 4");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 45 + 2);
        EXPECT_EQ(game.Run("player")["counter_rewarded_video"], 1);
        ExpectGoldShown(game);
        const auto log = game.Run("log");
        for (const auto& line : log["lines"])
            EXPECT_NE(line["type"], "error") << line["text"];
        after = PlayerFigures(game);
    }
    EXPECT_EQ(Unfinished(), 0u);
    EXPECT_EQ(ServerFiguresOnScreen(), after);
}

TEST_F(ShopJourney, APaymentThatCompletesOfflineOrJustBeforeAKillIsCreditedExactlyOnceAtTheNextStart) {
    {
        Driver game(options);
        game.Run("wait 4");
        ToLocations(game);
        TapShop(game);
        game.Run("reachable off");
        Ok(game, "tap BuyButton5");
        Ok(game, "tap PayButton");
        game.Run("wait 2");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD);
        ExpectGoldShown(game);
        game.Run("reachable on");
        WaitForMessages(game);
        TapShop(game);
        Ok(game, "tap BuyButton4");
        // Paid, and the process ends before the store's answer reaches the game.
        Ok(game, "tap PayButton");
    }
    EXPECT_EQ(Unfinished(), 2u);
    {
        Driver game(options);
        game.Run("wait 5");
        EXPECT_EQ(game.Run("player")["gold"], START_GOLD + 20 + 60);
        ToLocations(game);
        ExpectGoldShown(game);
    }
    EXPECT_EQ(Unfinished(), 0u);
    EXPECT_EQ(ServerFiguresOnScreen()["gold"], START_GOLD + 80);
}

}  // namespace
}  // namespace playtest
