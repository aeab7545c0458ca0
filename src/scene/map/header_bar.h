#pragma once
/// The wooden header of the map and the locations screen: the back button, the lives bottle with its plus
/// button, countdown and full label, the star score and the gold. Each screen names its widgets its own way.
#include <functional>

#include "engine/object.h"
#include "engine/widgets/controls/button.h"
#include "meta/header/screen_header.h"
#include "scene/theme/label.h"

namespace scene {

/// Drawing depths of the two screens, from the back.
namespace map_depth {
inline constexpr int BACKDROP = -200;
inline constexpr int BACKGROUND = -150;
inline constexpr int ANIMATION = -100;
inline constexpr int PATH = -60;
inline constexpr int STEP = 0;
inline constexpr int STEP_TOP = 5;
inline constexpr int HEADER = 500;
inline constexpr int HEADER_TOP = 510;
inline constexpr int PANEL = 600;
}  // namespace map_depth

struct HeaderBar {
    engine::Object& bar;
    engine::Button& back;
    engine::Button& lives;
};

/// Builds the bar under `screen` with the widgets named by `names`.
HeaderBar BuildHeaderBar(engine::Object& screen, const meta::HeaderNames& names);

/// A round wooden button with an icon on it and a caption below, bound to `tap`.
engine::Button& AddIconButton(engine::Object& parent, std::string name, std::string icon, theme::Words caption,
                              engine::Vec2 at, std::function<void()> tap);

}  // namespace scene
