#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/baked_assets.h"
#include "platform/desktop/downloaded_pictures.h"
#include "platform/desktop/pictures_ahead.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/sdl_window.h"
#include "scene/game_scene.h"

namespace app {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// A frame that takes longer (a stall, a suspended laptop) counts as this long, so that the game never jumps.
constexpr double LONGEST_FRAME_SECONDS = 0.1;

/// The pictures that a frame shows, each once.
std::vector<std::string> PicturesOf(const engine::DrawList& list) {
    std::vector<std::string> names;
    for (const engine::DrawCommand& command : list)
        if (command.kind == engine::DrawCommand::Kind::Sprite && std::ranges::find(names, command.image) == names.end())
            names.push_back(command.image);
    return names;
}

}  // namespace

void RunWindow(const Options& options, const std::filesystem::path& content, const LoopWatch& watch,
               const PaintWatch& firstPainted) {
    platform::desktop::BakedAssets assets(content);
    platform::desktop::DownloadedPictures pictures(assets);
    // The loading window shows at once, before the game is built, which takes some tenths of a second: the same
    // window as the game scene's, alone in a scene of its own, its pictures decoded while the window opens.
    auto loading = std::make_unique<engine::Scene>(assets);
    scene::BuildLoadingScene(*loading);
    loading->Frame(0);
    platform::desktop::PicturesAhead ahead(assets, PicturesOf(loading->drawList()));
    // The settings and the data folder are checked before the window opens, the stores after it, and the sound
    // device is opened last, so that a failed start says only why it failed.
    StartChecks checked = CheckStart(options, content);
    const core::Settings& settings = checked.settings;
    platform::desktop::DesktopWindow window(
        assets, {static_cast<int>(settings.Int("window.width")), static_cast<int>(settings.Int("window.height"))});
    window.Adopt(ahead.Take(window.mapping().scale()));
    loading->SetView(window.mapping().View());
    loading->Frame(0);
    if (window.Present(*loading) && firstPainted) firstPainted();
    // A scene's end resets the game's statics, which the game then sets: this one ends before the game is built.
    loading.reset();

    // The sound outlives the game, which may stop its music as it ends.
    engine::SilentAudio silence;
    std::unique_ptr<platform::desktop::SdlAudio> audio;
    App game(options, Mode::Window, std::move(checked), content, assets, silence, &pictures);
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
