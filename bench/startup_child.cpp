#include "bench/startup_child.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "app/content_root.h"
#include "app/window_loop.h"
#include "bench/windows_shown.h"
#include "platform/desktop/sdl_handles.h"

namespace bench {
namespace {

/// A start-up that has not shown its menu by then has failed.
constexpr double LONGEST_START_SECONDS = 20;
/// The game's window size.
constexpr int WIDTH = 576;
constexpr int HEIGHT = 1024;

void Say(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    // Straight to the pipe, so that the parent times the moment and not a buffer's flush.
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) throw std::runtime_error("cannot write to the parent");
}

/// The least a window can do: open, and paint one cleared frame with SDL's software renderer, as the game does
/// where there is no GPU.
int BareWindow() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    {
        platform::desktop::WindowHandle window(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                                WIDTH, HEIGHT, SDL_WINDOW_RESIZABLE));
        if (!window) throw std::runtime_error(SDL_GetError());
        platform::desktop::RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) throw std::runtime_error(SDL_GetError());
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        Say(PAINTED_LINE);
    }
    SDL_Quit();
    return 0;
}

int Game(const std::string& data) {
    app::Options options;
    options.data = data;
    bool painted = false;
    const auto started = std::chrono::steady_clock::now();
    const auto paint = [&] {
        if (painted) return;
        painted = true;
        Say(PAINTED_LINE);
    };
    app::RunWindow(
        options, app::ContentRoot({}),
        [&](app::App& game, bool paintedNow) {
            if (paintedNow) paint();
            if (StartMenuShown(game.scene())) {
                Say(MENU_LINE);
                return false;
            }
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() <
                   LONGEST_START_SECONDS;
        },
        paint);
    return 0;
}

}  // namespace

int RunStartupChild(const std::vector<std::string>& words) {
    if (words.size() == 1 && words[0] == "bare") return BareWindow();
    if (words.size() == 2 && words[0] == "game") return Game(words[1]);
    throw std::invalid_argument("startup-child takes bare, or game and a data folder");
}

}  // namespace bench
