// The window's first frame, painted before the game is built: the loading window as the game then shows it; and a
// start that fails once that window is open closes it and says why in one line.
#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "app/content_root.h"
#include "app/window_loop.h"
#include "engine/scene.h"
#include "platform/desktop/baked_assets.h"
#include "platform/desktop/offscreen_canvas.h"
#include "scene/game_scene.h"

namespace app {
namespace {

constexpr int WIDTH = 576, HEIGHT = 1024;

std::filesystem::path TempFolder(const std::string& name) {
    auto folder =
        std::filesystem::temp_directory_path() / ("thistledown-first-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(FirstFrame, IsTheLoadingWindowAsTheGameThenPaintsIt) {
    const std::filesystem::path content = ContentRoot({});
    const platform::desktop::BakedAssets assets(content);
    platform::desktop::OffscreenCanvas first(assets, WIDTH, HEIGHT), game(assets, WIDTH, HEIGHT);
    {
        engine::Scene loading(assets);
        scene::BuildLoadingScene(loading);
        loading.SetView(first.mapping().View());
        loading.Frame(0);
        first.Paint(loading.drawList());
    }
    Options options;
    options.data = TempFolder("same").string();
    engine::SilentAudio audio;
    App started(options, Mode::Headless, content, assets, audio);
    started.scene().SetView(game.mapping().View());
    started.Frame(0);
    game.Paint(started.scene().drawList());
    for (int y = 0; y < HEIGHT; y += 2)
        for (int x = 0; x < WIDTH; x += 2) {
            const engine::Color a = first.PixelAt(x, y), b = game.PixelAt(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << ", " << y;
        }
    // Not an empty frame matching another.
    const engine::Color middle = first.PixelAt(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 0.f);
}

TEST(FirstFrame, AStartThatFailsOnceTheWindowIsOpenClosesItAndSaysWhyInOneLine) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The settings and the data folder are sound; a level file is not, which only the game's building finds.
    const auto folder = TempFolder("levels");
    std::filesystem::create_directories(folder / "levels");
    std::ofstream(folder / "levels" / "01.json") << "{\"levels\": [";
    Options options;
    options.data = (folder / "data").string();
    options.levels = (folder / "levels").string();
    bool painted = false, looped = false;
    std::string error;
    try {
        RunWindow(
            options, ContentRoot({}),
            [&](App&, bool) {
                looped = true;
                return false;
            },
            [&] { painted = true; });
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_TRUE(painted) << "the window opened and showed the loading window first";
    EXPECT_FALSE(looped);
    EXPECT_FALSE(error.empty());
    EXPECT_THAT(error, ::testing::HasSubstr("01.json"));
    EXPECT_THAT(error, ::testing::Not(::testing::HasSubstr("\n")));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window is closed";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
