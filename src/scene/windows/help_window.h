#pragma once
/// The help window: a picture of the play rule and the four things a new player needs to know. It opens over the
/// settings as a second popup.
#include "engine/template.h"

namespace scene {

inline constexpr const char* HELP_WINDOW = "HelpWindow";

engine::Template HelpWindowTemplate();

}  // namespace scene
