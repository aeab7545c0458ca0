/*
 * Walks UTF-8 text one sequence at a time, advancing by the length its lead byte announces, which
 * is at least 1, so the walk always ends.
 */
#include "engine/utf8.h"

namespace engine {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t wanted = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    // A cut or broken sequence counts as one byte and the walk resumes at the next, so E2 82 41
    // makes three.
    for (std::size_t i = 1; i < wanted; ++i)
        if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return wanted;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8SequenceLength(text, at))
        ++count;
    return count;
}

}  // namespace engine
