#pragma once
/// The help window: the rules of the game on three pages (playing a card and the stock, the obstacles, stars,
/// boosters and magic cards). It opens over the settings as a second popup.
#include "engine/template.h"

namespace scene {

inline constexpr const char* HELP_WINDOW = "HelpWindow";

engine::Template HelpWindowTemplate();

}  // namespace scene
