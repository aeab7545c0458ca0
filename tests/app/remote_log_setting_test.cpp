// The remote log takes its endpoint from the settings, and as shipped has none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "app/content_root.h"
#include "core/logging/remote_logger.h"

namespace app {
namespace {

TEST(RemoteLogSetting, IsTheLoggersEndpointAndEmptyAsShipped) {
    // The process id in the name keeps runs going on at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("thistledown-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto overrides = folder / "overrides.toml";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(overrides) << "[log]\nendpoint = \"https://logs.thistledown.test/exec\"\n";

    // The first case names no settings file and so sees the endpoint as shipped; the second sets
    // it through the overrides file.
    const struct {
        std::string settings;
        const char* endpoint;
    } cases[] = {{"", ""}, {overrides.string(), "https://logs.thistledown.test/exec"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        Options options;
        options.data = (folder / "data").string();
        options.settings = c.settings;
        options.offline = true;
        engine::PlainAssets assets;
        engine::SilentAudio audio;
        App game(options, Mode::Headless, ContentRoot({}), assets, audio);
        const auto* logger = game.scene().FindOfType<core::RemoteLogger>();
        // A missing logger must end the test here, since the next check dereferences the pointer.
        ASSERT_NE(logger, nullptr);
        EXPECT_EQ(logger->url, c.endpoint);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
