#pragma once
/// The rate window after level 5: five stars, a word of thanks, and a button to rate the game in the store or to
/// leave it for later. The win window that follows it is the level screen's.
#include <string>

#include "engine/template.h"

namespace scene {

inline constexpr const char* RATE_WINDOW = "RateUsWindow";

/// `storeHost` is the app store's web host, a setting.
engine::Template RateWindowTemplate(engine::Template winner, std::string storeHost);

}  // namespace scene
