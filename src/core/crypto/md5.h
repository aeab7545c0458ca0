#pragma once
/// The MD5 digest that the game server's auth key is built from.
#include <string>
#include <string_view>

namespace core {

/// The digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string GetHashMd5(std::string_view text);

}  // namespace core
