#pragma once
/// The developers' openers of the map, and the always-active holder through which the new-location window finds
/// the map while the map itself may be hidden.
#include <vector>

#include "engine/object.h"
#include "flow/roles/levels_opener.h"

namespace meta {

class OpenLevels : public flow::LevelsOpener {
  public:
    /// Test tap areas; entries may be empty.
    std::vector<engine::Ref<engine::Object>> blocks;

    /// Opens every level that has a record on the map.
    void OpenTheLevel();
    /// Turns every test block into an open, tappable card.
    void BreakChains();
};

}  // namespace meta
