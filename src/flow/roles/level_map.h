#pragma once
/// The map of a location as the level start window and its magic-card toggles reach the level through it, and as
/// Play shows its busy indicator. The map itself lives with the meta-game, on the object "MapWindow".
#include "engine/object.h"
#include "table/level.h"
#include "table/roles/map_screen.h"

namespace flow {

class LevelMap : public table::MapScreen {
  public:
    /// The level screen, taken when no active "LevelWindow" exists.
    engine::Ref<table::Level> m_level;
    /// Shown while the magic-card use request of Play runs; hidden when the level starts.
    engine::Ref<engine::Object> wndPreloaderUI;
};

}  // namespace flow
