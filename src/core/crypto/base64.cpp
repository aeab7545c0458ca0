/*
 * Converts between bytes and text by regrouping bits: three bytes make 24 bits, which are written
 * as four 6-bit characters. Encoding fills a short last group with zero bits and marks it with
 * padding. Decoding strips the padding first, then collects bits until a byte is complete, and
 * gives no partial result when a character is invalid.
 */
#include "core/crypto/base64.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr int NOT_IN_ALPHABET = -1;
constexpr std::size_t GROUP_CHARS = 4;
constexpr std::size_t GROUP_BYTES = 3;
constexpr int BITS_PER_CHAR = 6;
constexpr std::uint32_t CHAR_MASK = 0x3F;

constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    values.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return values;
}

// Reverse lookup for all 256 byte values, so any char indexes it in range once cast to unsigned.
constexpr std::array<int, 256> VALUES = MakeValues();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_CHARS);
    for (std::size_t at = 0; at < bytes.size(); at += GROUP_BYTES) {
        const std::size_t count = std::min(GROUP_BYTES, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < GROUP_BYTES; ++i)
            group = (group << 8) | (i < count ? bytes[at + i] : 0u);
        for (std::size_t i = 0; i < GROUP_CHARS; ++i) {
            const auto shift = static_cast<int>(GROUP_CHARS - 1 - i) * BITS_PER_CHAR;
            // A group of count bytes needs count + 1 characters. The single byte 0x4D gives the
            // group 0x4D0000, the values 19 and 16, and so "TQ==".
            text += i <= count ? ALPHABET[(group >> shift) & CHAR_MASK] : PAD;
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % GROUP_CHARS != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two are stripped; a third "=" stays in the body and fails the lookup, since it is
    // not in the alphabet.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == PAD)
        ++padding;
    const std::string_view body = text.substr(0, text.size() - padding);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / GROUP_CHARS * GROUP_BYTES);
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char c : body) {
        const int value = VALUES[static_cast<unsigned char>(c)];
        if (value == NOT_IN_ALPHABET) return std::nullopt;
        bits = (bits << BITS_PER_CHAR) | static_cast<std::uint32_t>(value);
        pending += BITS_PER_CHAR;
        // For "TQ==" the second character brings pending to 12: the top 8 bits are output as 0x4D
        // and 4 stay pending, never to be output.
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
            bits &= (1u << pending) - 1;
        }
    }
    return bytes;
}

}  // namespace core
