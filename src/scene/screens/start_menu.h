#pragma once
/// The start menu: the meadow with the title, a pulsing Play button, the settings drawer that rides up from the
/// gear in the corner, the language medallion with its panel of languages, and the developers' panel that players
/// never see. Built switched off: the game manager's start gate switches it on.
#include "engine/object.h"
#include "engine/template.h"

namespace scene {

inline constexpr const char* START_MENU = "StartGameWindow";
inline constexpr int START_MENU_PANEL_DEPTH = 1;

struct StartMenuWindows {
    engine::Template settings, help, credits;
    /// The social-login window; without one the menu has no log-in button.
    engine::Template socialLogin;
    /// The promotion popup of the developers' panel.
    engine::Template promotion;
};

engine::Object& BuildStartMenu(engine::Object& parent, const StartMenuWindows& windows);

}  // namespace scene
