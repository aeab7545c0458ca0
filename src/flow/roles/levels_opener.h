#pragma once
/// The object through which the new-location window finds the map: it is always active, while the map itself may
/// be hidden. It lives with the meta-game.
#include "engine/component.h"
#include "engine/object.h"

namespace flow {

class LevelsOpener : public engine::Component {
  public:
    /// The map screen's object, "MapWindow".
    engine::Ref<engine::Object> map;
};

}  // namespace flow
