#pragma once
/// The background music as the level screen changes its tune, on the object "BackgroundMusic". The music itself
/// lives with the settings and audio.
#include <string>

#include "engine/component.h"

namespace table {

class BackgroundMusic : public engine::Component {
  public:
    /// Plays the named tune in a loop, unless it is already playing.
    virtual void ChangeClip(std::string clip) = 0;
};

}  // namespace table
