#pragma once
/// A player's picture: a built-in avatar by its picture name, or the bytes of a downloaded one. Records share it,
/// and it lives as long as one of them holds it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace core {

struct PhotoImage {
    /// The picture's name among the app's own pictures; empty for a downloaded one.
    std::string name;
    /// The encoded picture (PNG or JPEG) as downloaded; empty for a built-in one.
    std::vector<std::uint8_t> bytes;

    /// True when the bytes begin like a PNG or a JPEG file.
    static bool LooksLikePicture(std::span<const std::uint8_t> bytes);
};

using PhotoRef = std::shared_ptr<const PhotoImage>;

}  // namespace core
