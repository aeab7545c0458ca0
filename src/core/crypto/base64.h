#pragma once
/// Base64 in the standard alphabet with "=" padding and no line breaks, as the game server speaks it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
/// Empty when the text is not base64: a length that is not a multiple of four, a character outside the
/// alphabet, or padding anywhere but at the end.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace core
