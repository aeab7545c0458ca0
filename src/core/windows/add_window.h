#pragma once
/// Opens a window from its template: a copy named "<template>(Clone)" under the interface root, at the origin
/// and at scale 1, switched on and sliding in. The game manager's AddWindow is this.
#include <string_view>

#include "engine/object.h"
#include "engine/template.h"

namespace core {

/// The interface roots: windows opened as scalable go under the main menu's.
inline constexpr std::string_view UI_ROOT = "UI Root";
inline constexpr std::string_view UI_ROOT_MAIN_MENU = "UI Root Main Menu";

/// The new window, for the caller to fill; nullptr, with an error line, when the root or the template's
/// WindowAnimation is missing.
engine::Object* AddWindow(engine::Scene& scene, const engine::Template& window, bool scalable);

}  // namespace core
