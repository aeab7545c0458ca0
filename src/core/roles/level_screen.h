#pragma once
/// The level screen as the window framework and the analytics see it: its give-up flag, the level in play, its
/// score and stars, and the end of an attempt. The screen itself lives with the card table, on the object
/// "LevelWindow".
#include "core/roles/gold_display.h"

namespace core {

class LevelScreen : public GoldDisplay {
  public:
    /// Set when the player leaves the level through its exit window.
    bool exitLevel = false;

    /// The level in play, counted from 1.
    virtual int CurrentLevel() const = 0;
    /// The score of the attempt in play, and the stars that it earns.
    virtual int AttemptScore() const = 0;
    virtual int GetStars() const = 0;
    /// Ends the attempt in play; state 0 is a give-up or an exit.
    virtual void ExitLevel(int state) = 0;
};

}  // namespace core
