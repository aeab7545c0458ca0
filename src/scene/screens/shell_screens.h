#pragma once
/// The app's shell in the scene: the music player, the binding of the two language settings, and the start menu
/// that the game manager's start gate switches on, with the windows it opens.
#include "core/settings.h"
#include "engine/object.h"
#include "engine/template.h"

namespace scene {

/// Builds under the main menu's interface root; the game manager must exist already.
void BuildShellScreens(engine::Scene& scene, engine::Object& menuRoot);

/// The rate window, which follows a won level 5, and the cross-promotion window, with their links from the
/// settings, for the screens that open them.
engine::Template RateWindow(const core::Settings& settings, engine::Template winner);
engine::Template PlayTogetherWindow(const core::Settings& settings);

}  // namespace scene
