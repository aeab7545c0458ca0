#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/desktop/baked_assets.h"
#include "platform/desktop/downloaded_pictures.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_window.h"

namespace app {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// A frame that takes longer (a stall, a suspended laptop) counts as this long, so that the game never jumps.
constexpr double LONGEST_FRAME_SECONDS = 0.1;

}  // namespace

void RunWindow(const Options& options, const std::filesystem::path& content, const LoopWatch& watch) {
    platform::desktop::BakedAssets assets(content);
    platform::desktop::DownloadedPictures pictures(assets);
    // The settings, the data folder and the display are checked before the sound device is opened, so that
    // a failed start says only why it failed. The sound outlives the game, which may stop its music as it ends.
    engine::SilentAudio silence;
    std::unique_ptr<platform::desktop::SdlAudio> audio;
    App game(options, Mode::Window, content, assets, silence, &pictures);
    const core::Settings& settings = game.settings();
    platform::desktop::DesktopWindow window(
        assets, {static_cast<int>(settings.Int("window.width")), static_cast<int>(settings.Int("window.height"))});
    audio = std::make_unique<platform::desktop::SdlAudio>(content / "audio");
    game.SetAudio(*audio);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!window.quitRequested() && !game.QuitRequested()) {
        window.HandleEvents(game.scene());
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        game.Frame(std::min(elapsed, LONGEST_FRAME_SECONDS));
        const bool painted = window.Present(game.scene());
        if (watch && !watch(game, painted)) break;
        const auto next =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
        std::this_thread::sleep_until(next);
    }
}

}  // namespace app
