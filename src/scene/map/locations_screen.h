#pragma once
/// The locations screen, "LocationsPanel": ten places in a scrolling list, each with its picture, name and levels
/// and a lock until it opens, under the header, with the buttons of the day's bonus, the wheel, the daily task, the
/// story journal, the shop, the invitation, our other games and the leaderboard around them.
#include <functional>

#include "engine/object.h"
#include "engine/template.h"

namespace meta {
class Locations;
}

namespace scene {

struct LocationsScreenParts {
    engine::Template bonus, action, actionBeginner, playTogether, buyLife, shop, wheel;
    std::function<void()> openJournal;
    /// Puts the daily task's button on the screen at a place of the side column; without it the column has a
    /// plain button that opens the task's window.
    std::function<void(engine::Object& screen, engine::Vec2 at)> taskButton;
};

meta::Locations& BuildLocationsScreen(engine::Object& uiRoot, const LocationsScreenParts& parts);
/// The list of places, whose buttons show `map`.
void AddLocationsList(engine::Object& screen, const engine::Ref<engine::Object>& map);

}  // namespace scene
