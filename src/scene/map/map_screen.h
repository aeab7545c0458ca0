#pragma once
/// The map of a location, "MapWindow": the scrolled path over the location's picture and animation, the header,
/// the promotion countdown, the leaderboard and invite buttons, and the busy indicators.
#include "engine/object.h"
#include "engine/template.h"

namespace meta {
class Map;
}

namespace scene {

struct MapScreenParts {
    engine::Template startLevel, buyLife, giveGold, action, actionBeginner;
};

/// The step template: a round stone with the level's number, three stars and the marks of the path towards it.
engine::Template StepTemplate(engine::Template startLevel, engine::Template buyLife);

meta::Map& BuildMapScreen(engine::Object& uiRoot, const MapScreenParts& parts);

}  // namespace scene
