#pragma once
/// Turns the window's SDL events into the scene's input: mouse and touch as pointer presses, moves and releases
/// at canvas points, the wheel, the back key (Escape, or a phone's back button), and focus.
#include <SDL.h>

#include <optional>

#include "engine/scene.h"
#include "platform/desktop/canvas_mapping.h"

namespace platform::desktop {

/// What the window itself must do after an event.
struct EventEffect {
    bool quit = false;
    bool resized = false;
    bool repaint = false;
    bool texturesLost = false;
};

class EventRouter {
  public:
    /// `pixelsPerPoint` turns the window's mouse coordinates into its pixels, which differ on a dense screen.
    EventEffect Route(const SDL_Event& event, engine::Scene& scene, const CanvasMapping& mapping,
                      engine::Vec2 pixelsPerPoint);

  private:
    EventEffect RouteWindow(const SDL_WindowEvent& event, engine::Scene& scene);

    // One pointer at a time: the first finger down, or the left mouse button.
    std::optional<SDL_FingerID> finger_;
    bool mouseDown_ = false;
};

}  // namespace platform::desktop
