#pragma once
/// The frame that every window is built in: a full-screen blocker, the dimmed screen, and the panel that slides
/// in: parchment in a wooden frame with a ribbon title and a round close button. A window template calls
/// BuildWindowFrame on its root, then fills `content` with its own widgets and binds its buttons.
#include <string>

#include "core/windows/window_animation.h"
#include "engine/object.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "scene/theme/label.h"

namespace scene::theme {

struct WindowLook {
    /// The frame's outer size.
    engine::Vec2 size{960, 1000};
    /// No words, no ribbon.
    Words title;
    bool closeButton = true;
    /// Where the panel rests, from the screen's centre.
    float restY = 0;
};

struct WindowParts {
    core::WindowAnimation& animation;
    /// What slides; the window's widgets go under `content`, centred on the parchment.
    engine::Object& popup;
    engine::Object& content;
    /// The inner size of the parchment that `content` may fill.
    engine::Vec2 contentSize;
    engine::Label* title = nullptr;
    /// Not bound: the window decides what closing means.
    engine::Button* close = nullptr;
};

WindowParts BuildWindowFrame(engine::Object& root, const WindowLook& look);

/// Fades the dim in as its window opens and out as it closes.
class DimFade : public engine::Component {
  public:
    static constexpr float FADE_IN_SECONDS = 0.3f;
    static constexpr float FADE_OUT_SECONDS = 0.4f;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool fadingOut_ = false;
};

}  // namespace scene::theme
