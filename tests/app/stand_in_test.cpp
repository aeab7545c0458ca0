// A run without a server address: the stand-in answers in the game's process, a frame after each request.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "app/content_root.h"
#include "engine/assets.h"
#include "server/fronts/in_process_server.h"

namespace app {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

TEST(StandIn, AnswersARunWithoutAServerInProcessAndKeepsItsAccountsInTheDataFolder) {
    const auto folder = std::filesystem::temp_directory_path() / ("thistledown-stand-in-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The options name no server, and that is what makes the game settle on the in-process address
    // below.
    Options options;
    options.data = folder.string();
    engine::PlainAssets assets;
    engine::SilentAudio audio;
    {
        // The inner scope destroys the game before its folder is inspected and removed.
        App game(options, Mode::Headless, ContentRoot({}), assets, audio);
        const std::string address = game.settings().String("server.address");
        EXPECT_EQ(address, server::InProcessServer::ADDRESS);
        const auto version = game.http().Get(address + "/api/index2.php?method=version");
        // The reply object comes back at once but unfinished; the single frame that follows fills
        // in the same object, so its text can be read without another request.
        EXPECT_FALSE(version->IsDone());
        game.Frame(FRAME_SECONDS);
        EXPECT_EQ(version->text, "version=1.0");
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
