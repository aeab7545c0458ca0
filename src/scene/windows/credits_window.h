#pragma once
/// The credits window: who made the game and whose fonts it is written in, and, where the game has a support
/// address, a button that writes to it. It opens over the settings as a second popup.
#include "engine/template.h"

namespace scene {

inline constexpr const char* CREDITS_WINDOW = "CreditsWindow";

engine::Template CreditsWindowTemplate();

}  // namespace scene
