#pragma once
/// The map's promotion timers as a change of language sees them: the map asks for them again, in the new language,
/// once it has loaded them. It sits on the map's object "MapWindow"; the map lives with the meta-game.
#include "engine/component.h"

namespace core {

class MapPromotions : public engine::Component {
  public:
    virtual void ActionRefresh() = 0;
};

}  // namespace core
