#pragma once
/// The music player on the object "BackgroundMusic": each screen asks it for its tune by name, and a tune that is
/// already set is not started again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace core {

class BackgroundMusic : public engine::Component {
  public:
    static constexpr std::string_view OBJECT_NAME = "BackgroundMusic";

    /// The tunes it may play, by name.
    std::vector<std::string> clips;

    /// Plays the named tune unless it is the one set already, playing or not; a name it has no tune of changes
    /// nothing but a warning in the log.
    void ChangeClip(std::string_view clip_name);
};

}  // namespace core
