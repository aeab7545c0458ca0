#pragma once
/// The windows that the map and the locations screen open themselves: the daily login bonus, the gold the server
/// gave, and the promotion window with its variant for new players.
#include "engine/template.h"

namespace scene {

inline constexpr const char* BONUS_WINDOW = "BonusWindow";
inline constexpr const char* GIVE_GOLD_WINDOW = "GiveGoldWindow";
inline constexpr const char* ACTION_WINDOW = "ActionWindow";
inline constexpr const char* ACTION_WINDOW_BEGINNER = "ActionWindowBeginer";

engine::Template BonusWindowTemplate();
engine::Template GiveGoldWindowTemplate();
/// `beginner` makes the variant for new players.
engine::Template ActionWindowTemplate(bool beginner);

}  // namespace scene
