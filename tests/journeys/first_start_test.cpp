// A new player's first start without a connection: it reaches the start menu with the first-run records, and
// a second start on the same folder keeps what the first one changed.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/player/social_manager.h"
#include "platform/services.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

class FirstStart : public ::testing::Test {
  protected:
    FirstStart() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-first-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.offline = true;
    }
    ~FirstStart() override { std::filesystem::remove_all(folder_); }

    static bool Shows(Driver& driver, const std::string& name) {
        const json scene = driver.Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == name) return true;
        return false;
    }

    std::filesystem::path folder_;
    app::Options options_;
};

TEST_F(FirstStart, ReachesTheStartMenuOfflineWithTheFirstRunRecordsAndARestartKeepsTheirChanges) {
    {
        Driver driver(options_);
        ASSERT_TRUE(driver.Run("wait 4")["ok"]);
        EXPECT_TRUE(Shows(driver, "StartGameWindow"));
        EXPECT_FALSE(Shows(driver, "LoadingWindow"));

        const auto& player = *core::SocialManager::Instance;
        auto& secure = *platform::Services::Current().secure;
        EXPECT_EQ(secure.GetString(std::string(core::SocialManager::starsAndPointsZPPKey)),
                  player.FirstRunStarsAndPoints().Text());
        // The start-up writes the shop's items after the group's own first-run entries.
        EXPECT_THAT(secure.GetString(std::string(core::SocialManager::groupVarsZPPKey)),
                    ::testing::StartsWith(player.FirstRunGroupVars().Text() + ";itemsLot1=GooglePlay_gold_1;"));
        EXPECT_EQ(secure.GetString(std::string(core::SocialManager::magicCardAndBoostersZPPKey)),
                  player.FirstRunMagic().Text());
        const json fields = driver.Run("player");
        EXPECT_EQ(fields["life"], 5);
        EXPECT_EQ(fields["soundOn"], 1);
        EXPECT_EQ(fields["UserId"], "0000");

        // Changed the way the game changes them: each field set and its record rewritten at once.
        auto& store = *core::SocialManager::Instance;
        store.SaveSoundOn(0);
        store.SaveMusicOn(0);
        store.SaveCounterRewardedVideo(2);
        store.life = 3;
        store.SaveLives();
    }
    Driver again(options_);
    ASSERT_TRUE(again.Run("wait 4")["ok"]);
    EXPECT_TRUE(Shows(again, "StartGameWindow"));
    const json fields = again.Run("player");
    EXPECT_EQ(fields["soundOn"], 0);
    EXPECT_EQ(fields["musicOn"], 0);
    EXPECT_EQ(fields["counter_rewarded_video"], 2);
    EXPECT_EQ(fields["life"], 3);
}

}  // namespace
}  // namespace playtest
