#pragma once
/// UTF-8 helpers for laying out text by characters rather than bytes.
#include <cstddef>
#include <string_view>

namespace engine {

/// Number of code points; a broken sequence counts each stray byte as one.
std::size_t Utf8Length(std::string_view text);
/// Byte length of the sequence that starts at `text[at]`.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace engine
