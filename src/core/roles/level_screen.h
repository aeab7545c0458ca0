#pragma once
/// The level screen as the window framework sees it: its give-up flag, the level in play and the end of an
/// attempt. It shows the player's gold too. The screen itself lives with the card table, on the object
/// "LevelWindow".
#include "core/roles/gold_display.h"

namespace core {

class LevelScreen : public GoldDisplay {
  public:
    /// Set when the player leaves the level through its exit window.
    bool exitLevel = false;

    /// The level in play, counted from 1.
    virtual int CurrentLevel() const = 0;
    /// Ends the attempt in play; state 0 is a give-up or an exit.
    virtual void ExitLevel(int state) = 0;
};

}  // namespace core
