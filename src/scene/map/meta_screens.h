#pragma once
/// The map and the locations screen with their header, windows and creatures, joined to the start menu, the level
/// screen and the windows of the rest of the game that they open.
#include <functional>

#include "core/settings.h"
#include "engine/object.h"
#include "engine/template.h"

namespace table {
class Level;
}

namespace scene {

/// Windows of the rest of the game that the two screens open; an empty one leaves its button out.
struct MetaWindows {
    engine::Template startLevel, buyLife, shop, wheel;
    /// Opens the story journal.
    std::function<void()> openJournal;
    /// Puts the daily task's button on the locations screen.
    std::function<void(engine::Object& screen, engine::Vec2 at)> taskButton;
};

/// Builds both screens under the interface root and fills the start menu's and the level screen's fields.
void BuildMetaScreens(engine::Scene& scene, const core::Settings& settings, table::Level& level,
                      const MetaWindows& windows);

}  // namespace scene
