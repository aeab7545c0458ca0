#pragma once
/// The game's desktop window: a resizable portrait window at the screen's real pixel density, drawn by the GPU
/// where there is one and by the software renderer elsewhere. It hands input to the scene and paints a frame
/// only when there is something new to show.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "platform/desktop/baked_assets.h"
#include "platform/desktop/canvas_mapping.h"
#include "platform/desktop/event_router.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/sdl_painter.h"

namespace platform::desktop {

struct WindowSize {
    int width = 576, height = 1024;  // in the screen's points
};

class DesktopWindow {
  public:
    /// Throws std::runtime_error with one line that names the cause: "no display: ..." when there is no screen.
    explicit DesktopWindow(const BakedAssets& assets, WindowSize size = {});

    /// Hands every waiting event to the scene, and keeps the scene's view on the window's whole area.
    void HandleEvents(engine::Scene& scene);
    /// Set once the player closed the window.
    bool quitRequested() const { return quit_; }
    /// Paints the scene's last frame when it drew something new or the window was resized or uncovered, and
    /// returns whether it did. Call it once after each frame.
    bool Present(const engine::Scene& scene);
    /// Hands the painter pictures decoded ahead of their first painting, as while the window opened.
    void Adopt(std::vector<DecodedPicture> pictures);

    const CanvasMapping& mapping() const { return mapping_; }
    /// True when drawing goes through the GPU.
    bool accelerated() const { return accelerated_; }

  private:
    void Measure();

    SdlSubsystem video_;
    WindowHandle window_;
    RendererHandle renderer_;
    bool accelerated_ = false;
    CanvasMapping mapping_{1, 1};
    engine::Vec2 pixelsPerPoint_{1, 1};
    std::unique_ptr<SdlPainter> painter_;
    EventRouter router_;
    bool quit_ = false;
    bool needsPaint_ = true;
};

/// What decides whether a window can be seen.
struct DisplayEnvironment {
    bool chosenDriver = false;  // SDL_VIDEODRIVER names one, as tests and the headless tools do
    bool x11 = false, wayland = false, gpu = false;
    std::string startedDriver;  // the driver SDL started, once it has
    static DisplayEnvironment Read();
};

/// The one line that says why no window can be shown, or nothing when one can.
std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment);

/// Whether this machine has a GPU to draw with; THISTLEDOWN_SOFTWARE_RENDERER=1 says no.
bool GpuAvailable();

}  // namespace platform::desktop
