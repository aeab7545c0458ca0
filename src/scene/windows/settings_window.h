#pragma once
/// The settings window: switches for sound and music, the list of languages, and the ways to the help and credits
/// windows, which open over it.
#include "engine/template.h"

namespace scene {

inline constexpr const char* SETTINGS_WINDOW = "SettingsWindow";

engine::Template SettingsWindowTemplate(engine::Template help, engine::Template credits);

}  // namespace scene
