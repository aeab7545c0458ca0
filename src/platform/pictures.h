#pragma once
/// Pictures that arrive while the game runs, such as downloaded photos: kept so that a Picture or Sprite can draw
/// them by name.
#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Pictures {
  public:
    virtual ~Pictures() = default;
    /// Keeps a PNG and returns the name it is drawn by; the same bytes always get the same name. Empty when the
    /// bytes are not a PNG.
    virtual std::string Add(std::span<const std::uint8_t> png) = 0;
};

}  // namespace platform
