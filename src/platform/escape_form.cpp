/*
 * Escapes text byte by byte for a query value, so a multi-byte UTF-8 character becomes several
 * escapes: "é" gives "%c3%a9". A literal plus is reserved and becomes "%2b", which keeps it
 * distinct from a space.
 */
#include "platform/http.h"

namespace platform {
namespace {

constexpr std::string_view RESERVED = "@&;:<>=?'/\\!#%+$,{}|^[]`\"";
constexpr unsigned char FIRST_PRINTABLE = 0x21;  // the space is handled on its own
constexpr unsigned char LAST_PRINTABLE = 0x7e;
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr unsigned NIBBLE_BITS = 4;
constexpr unsigned NIBBLE_MASK = 0x0f;

bool KeptAsIs(unsigned char byte) {
    return byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE && RESERVED.find(static_cast<char>(byte)) == RESERVED.npos;
}

}  // namespace

std::string EscapeForm(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // A signed char above 0x7f would be negative and give a wrong index into HEX_DIGITS.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += '+';
        } else if (KeptAsIs(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += HEX_DIGITS[byte >> NIBBLE_BITS];
            escaped += HEX_DIGITS[byte & NIBBLE_MASK];
        }
    }
    return escaped;
}

}  // namespace platform
