#include "platform/desktop/sdl_window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/log.h"

namespace platform::desktop {

namespace {
constexpr const char* TITLE = "Thistledown";
constexpr const char* ICON = "icon";
constexpr const char* GPU_DEVICES = "/dev/dri";
constexpr const char* SOFTWARE_SWITCH = "THISTLEDOWN_SOFTWARE_RENDERER";
constexpr std::array<std::string_view, 3> HEADLESS_DRIVERS{"offscreen", "dummy", "evdev"};

/// Without a GPU, SDL's GL renderers would run on an emulated GL that is several times slower and larger than
/// its software renderer, so only the software one is allowed.
RendererHandle SoftwareRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    return RendererHandle(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
}

/// The asked size, shrunk in proportion where the screen is too small to show it with its title bar.
WindowSize FitScreen(WindowSize size) {
    constexpr int TITLE_BAR = 48;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= TITLE_BAR || usable.w <= 0) return size;
    const double fit = std::min(
        {1.0, static_cast<double>(usable.h - TITLE_BAR) / size.height, static_cast<double>(usable.w) / size.width});
    return {static_cast<int>(size.width * fit), static_cast<int>(size.height * fit)};
}

void SetIcon(SDL_Window& window, const BakedAssets& assets) {
    const ImageFile* icon = assets.Image(ICON);
    if (!icon) return;
    if (SurfaceHandle picture{IMG_Load(icon->path.c_str())})
        SDL_SetWindowIcon(&window, picture.get());
    else
        engine::Log::Warning("cannot read the window icon {}: {}", icon->path.string(), IMG_GetError());
}
}  // namespace

std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment) {
    if (environment.chosenDriver) return std::nullopt;
    if (!environment.x11 && !environment.wayland && !environment.gpu)
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // SDL falls back on drivers that draw nowhere; a window there would be a game nobody sees.
    if (const auto& driver = environment.startedDriver;
        std::find(HEADLESS_DRIVERS.begin(), HEADLESS_DRIVERS.end(), driver) != HEADLESS_DRIVERS.end())
        return fmt::format("no display: no screen could be reached (DISPLAY={}, WAYLAND_DISPLAY={})",
                           environment.x11 ? "set" : "unset", environment.wayland ? "set" : "unset");
    return std::nullopt;
}

bool GpuAvailable() {
    if (const char* forced = std::getenv(SOFTWARE_SWITCH); forced && std::string_view(forced) != "0") return false;
    std::error_code error;
    return std::filesystem::is_directory(GPU_DEVICES, error) && !std::filesystem::is_empty(GPU_DEVICES, error);
}

DisplayEnvironment DisplayEnvironment::Read() {
    DisplayEnvironment environment;
    environment.chosenDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    environment.x11 = std::getenv("DISPLAY") != nullptr;
    environment.wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    std::error_code error;
    environment.gpu = std::filesystem::is_directory(GPU_DEVICES, error);
    return environment;
}

/// Starts video only on the kind of screen that the environment names: SDL would otherwise go on to drivers
/// that print their own complaints, and end on one that draws nowhere.
SdlSubsystem StartVideo() {
    DisplayEnvironment environment = DisplayEnvironment::Read();
    if (auto missing = MissingDisplay(environment)) throw std::runtime_error(*missing);
    if (!environment.chosenDriver && environment.x11 != environment.wayland)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, environment.x11 ? "x11" : "wayland");
    const std::string where =
        environment.x11 ? fmt::format("no display: cannot open DISPLAY={}", std::getenv("DISPLAY"))
        : environment.wayland
            ? fmt::format("no display: cannot open WAYLAND_DISPLAY={}", std::getenv("WAYLAND_DISPLAY"))
            : std::string("no display");
    SdlSubsystem video(SDL_INIT_VIDEO, where.c_str());
    const char* started = SDL_GetCurrentVideoDriver();
    environment.startedDriver = started ? started : "";
    if (auto missing = MissingDisplay(environment)) throw std::runtime_error(*missing);
    return video;
}

DesktopWindow::DesktopWindow(const BakedAssets& assets, WindowSize size) : video_(StartVideo()) {
    const bool gpu = GpuAvailable();
    // The software renderer draws into the window's own frame buffer, not one that GL would emulate.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    size = FitScreen(size);
    window_.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(fmt::format("no window: {}", SDL_GetError()));
    SetIcon(*window_, assets);
    if (gpu) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    accelerated_ = renderer_ != nullptr;
    if (!renderer_) renderer_ = SoftwareRenderer(*window_);
    if (!renderer_) throw std::runtime_error(fmt::format("no renderer for the window: {}", SDL_GetError()));
    painter_ = std::make_unique<SdlPainter>(*renderer_, assets);
    Measure();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    engine::Log::Info("drawing with the {} renderer at {} x {} pixels", info.name, mapping_.pixelWidth(),
                      mapping_.pixelHeight());
}

void DesktopWindow::Measure() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window_.get(), &pointWidth, &pointHeight);
    mapping_ = CanvasMapping(pixelWidth, pixelHeight);
    pixelsPerPoint_ = {pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1,
                       pointHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(pointHeight) : 1};
}

void DesktopWindow::HandleEvents(engine::Scene& scene) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const EventEffect effect = router_.Route(event, scene, mapping_, pixelsPerPoint_);
        quit_ = quit_ || effect.quit;
        needsPaint_ = needsPaint_ || effect.repaint;
        if (effect.resized) Measure();
        if (effect.texturesLost) painter_->Reset();
    }
    scene.SetView(mapping_.View());
}

void DesktopWindow::Adopt(std::vector<DecodedPicture> pictures) {
    for (DecodedPicture& picture : pictures)
        painter_->Adopt(std::move(picture));
}

bool DesktopWindow::Present(const engine::Scene& scene) {
    if (!needsPaint_ && !scene.drawChanged()) return false;
    // A resized or uncovered window has lost what was painted on it.
    if (needsPaint_) painter_->RepaintAll();
    needsPaint_ = false;
    // A change hidden under a picture that covers the window paints nothing, and nothing needs presenting.
    if (!painter_->Paint(scene.drawList(), mapping_)) return false;
    if (!accelerated_) {
        // The software renderer paints into the window's own surface, and presenting it would hand the window
        // system all of its pixels; only the parts painted again are handed over, the rest shows them already.
        SDL_RenderFlush(renderer_.get());
        const std::vector<SDL_Rect>& areas = painter_->lastPaintedAreas();
        if (SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size())) == 0) return true;
    }
    SDL_RenderPresent(renderer_.get());
    return true;
}

}  // namespace platform::desktop
