// The game manager over a whole run: what it leaves behind when the app ends.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/player/social_manager.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

TEST(GameManagerRun, TheAppsEndResetsThePromotionCounterForTheNextRun) {
    const auto folder = std::filesystem::temp_directory_path() / ("thistledown-manager-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::Options options;
    options.data = folder.string();
    options.offline = true;
    {
        Driver first(options);
        first.Run("wait 2");
        core::SocialManager::Instance->SaveCounterAction(1);
    }
    Driver second(options);
    second.Run("wait 2");
    EXPECT_EQ(second.Run("player")["counter_action"], 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest
