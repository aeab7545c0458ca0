/*
 * Builds a reply by appending pairs to one growing text. The public methods format their value and
 * hand it to Append, which checks the name and writes the separators. Texts from outside go
 * through SafeText first, while numbers are formatted directly, since their digits and signs
 * cannot contain a separator.
 */
#include "server/protocol/reply.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {
namespace {

constexpr char PAIR_SEPARATOR = '&';
constexpr char NAME_SEPARATOR = '=';
constexpr std::string_view FULL_WIDTH_AMPERSAND = "\xEF\xBC\x86";  // U+FF06
constexpr std::string_view FULL_WIDTH_EQUALS = "\xEF\xBC\x9D";     // U+FF1D
constexpr char UNREADABLE = '?';
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7f;
constexpr unsigned char LAST_ASCII = 0x7f;

/// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    // The bytes C0 and C1 are left out because they could only start overlong forms of ASCII
    // characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) least = 0xA0;  // no overlong forms
        if (lead == 0xED) most = 0x9F;   // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        // The narrowed limits apply to the second byte alone; later ones may be anything from 80
        // to BF. So E0 80 80 fails at its second byte, while E2 82 AC passes with length 3.
        const unsigned char low = i == 1 ? least : 0x80;
        const unsigned char high = i == 1 ? most : 0xBF;
        if (next < low || next > high) return 0;
    }
    return length;
}

// Names come from the calling code, so a bad one is reported as a programming error instead of
// being rewritten as a value would be.
void CheckName(std::string_view name) {
    if (name.empty() || name.find(PAIR_SEPARATOR) != name.npos || name.find(NAME_SEPARATOR) != name.npos)
        throw std::logic_error(fmt::format("\"{}\" cannot name a reply value", name));
}

}  // namespace

std::string SafeText(std::string_view text, std::string_view whenEmpty) {
    if (text.empty()) text = whenEmpty;
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte > LAST_ASCII) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) {
                safe += UNREADABLE;
                // Only one byte is given up, and the next is tried as a fresh start: C3 followed
                // by "A" becomes "?A", so the letter survives.
                ++i;
            } else {
                safe += text.substr(i, length);
                i += length;
            }
            continue;
        }
        if (text[i] == PAIR_SEPARATOR) {
            safe += FULL_WIDTH_AMPERSAND;
        } else if (text[i] == NAME_SEPARATOR) {
            safe += FULL_WIDTH_EQUALS;
        } else if (byte < FIRST_PRINTABLE || byte == DELETE) {
            safe += ' ';
        } else {
            safe += text[i];
        }
        ++i;
    }
    return safe;
}

Reply& Reply::Add(std::string_view name, std::string_view value, std::string_view whenEmpty) {
    // This throws even when the value itself is not empty, so a wrong call shows at once and not
    // only on the first empty value.
    if (whenEmpty.empty()) throw std::logic_error("an empty value needs a stand-in");
    Append(name, SafeText(value, whenEmpty));
    return *this;
}

Reply& Reply::AddInt(std::string_view name, std::int64_t value) {
    Append(name, fmt::format("{}", value));
    return *this;
}

Reply& Reply::AddDecimal(std::string_view name, double value) {
    Append(name, fmt::format("{}", value));
    return *this;
}

// The separate overload keeps a float short: 0.1f is written as 0.1, where widening it to double
// first would give 0.10000000149011612.
Reply& Reply::AddDecimal(std::string_view name, float value) {
    Append(name, fmt::format("{}", value));
    return *this;
}

void Reply::Append(std::string_view name, std::string_view value) {
    // The check precedes the first change to the text, so a refused name leaves the reply as it
    // was.
    CheckName(name);
    if (!text_.empty()) text_ += PAIR_SEPARATOR;
    text_ += name;
    text_ += NAME_SEPARATOR;
    text_ += value;
}

}  // namespace server
