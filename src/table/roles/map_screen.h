#pragma once
/// The map of a location as the level screen hides it: its background picture let go and its widgets reset. The
/// map itself lives with the meta-game, on the object "MapWindow".
#include "engine/component.h"

namespace table {

class MapScreen : public engine::Component {
  public:
    /// The map's background picture goes, so that only one screen's picture is held.
    virtual void ClearBackground() = 0;
    /// Resets the lives widgets, parks the leaderboard and hides the map's container.
    virtual void ClearMap() = 0;
};

}  // namespace table
