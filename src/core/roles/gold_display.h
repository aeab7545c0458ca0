#pragma once
/// A screen that shows the player's gold (the level screen, the map, the locations screen), as the player-state
/// store tells it that gold is about to change. The screens themselves live with the table and the meta-game.
#include "engine/component.h"

namespace core {

class GoldDisplay : public engine::Component {
  public:
    /// Cleared when a gold-changing request starts. While it is false the screen polls once a frame and, on the
    /// first frame in which the store's gold is not -1, writes it into its gold label and sets the flag again.
    bool goldData = true;
};

}  // namespace core
