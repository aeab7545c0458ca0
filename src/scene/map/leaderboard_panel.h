#pragma once
/// The leaderboard panel of a screen: a parchment board parked below the screen with its tab showing, its cup
/// button on the tab, the friends and all-players tabs and ten rows in each list.
#include <string_view>

#include "engine/object.h"

namespace scene {

void AddLeaderboard(engine::Object& screen, std::string_view buttonName);

}  // namespace scene
