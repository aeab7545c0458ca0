// The game and the stand-in server over whole runs: an account, gold and magic cards kept by the server, and the
// progress merge of the next login.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/player/social_manager.h"
#include "online/network_api.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

/// What a new account holds on the stand-in, and what it charges for five extra cards.
constexpr int START_GOLD = 30;
constexpr int EXTRA_CARDS_PRICE = 12;

TEST(GameServerRun, ANewPlayersAccountGoldAndProgressAreKeptByTheServerAcrossRuns) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("thistledown-server-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::Options options;
    options.data = folder.string();
    std::string account;
    {
        Driver first(options);
        first.Run("wait 4");
        const auto player = first.Run("player");
        account = player["UserId"];
        EXPECT_NE(account, "0000") << "the server gave the new player an account";
        EXPECT_TRUE(online::NetworkApi::IsLoggedIn);
        EXPECT_EQ(player["gold"], START_GOLD);

        core::SocialManager& store = *core::SocialManager::Instance;
        store.GoldData("buy_booster_cards");
        store.UseData("buy_booster_back");
        store.UpdateData(1, 3, 900);
        first.Run("wait 1");
        const auto after = first.Run("player");
        EXPECT_EQ(after["gold"], START_GOLD - EXTRA_CARDS_PRICE);
        EXPECT_EQ(after["magic_cards"][0], 0);
    }
    // The device forgets the level before the next login, which brings it back from the server.
    {
        Driver second(options);
        second.Run("wait 0.5");
        core::SocialManager& store = *core::SocialManager::Instance;
        store.SetValueToVar(core::SocialManager::starsAndPointsZPPKey, "Stars1", "0");
        store.SetValueToVar(core::SocialManager::starsAndPointsZPPKey, "Points1", "0");
        second.Run("wait 4");
        const auto player = second.Run("player");
        EXPECT_EQ(player["UserId"], account);
        EXPECT_EQ(player["gold"], START_GOLD - EXTRA_CARDS_PRICE);
        EXPECT_EQ(player["magic_cards"][0], 0);
        EXPECT_EQ(player["stars"][0], 3);
        EXPECT_EQ(player["points"][0], 900);
        const auto log = second.Run("log");
        for (const auto& line : log["lines"])
            EXPECT_NE(line["type"], "error") << line["text"];
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest
