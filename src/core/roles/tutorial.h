#pragma once
/// The in-level tutorial as the window framework sees it: a closed story hands the level back to it. The tutorial
/// itself lives with the meta-game.
#include "engine/component.h"

namespace core {

class Tutorial : public engine::Component {
  public:
    /// Opens the current tutorial level's first step after `sec` seconds of game time, once nothing covers it.
    virtual void DelayOpenTutorial(float sec) = 0;
};

}  // namespace core
