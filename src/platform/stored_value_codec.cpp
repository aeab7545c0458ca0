/*
 * Turns a stored value into a tag byte followed by its payload, and back. Encoding picks the tag
 * by the variant's index and lets a visitor write the payload; decoding reads the tag first and
 * then holds the payload to it. A number takes exactly four payload bytes, a string all that is
 * left, so the caller must pass the bytes of one value and no more.
 */
#include "platform/stored_value_codec.h"

#include <bit>
#include <cstdint>
#include <iterator>

namespace platform {
namespace {

constexpr char INT_TAG = 'i';
constexpr char FLOAT_TAG = 'f';
constexpr char STRING_TAG = 's';
// In the order of the variant's alternatives.
constexpr char TAGS[] = {INT_TAG, FLOAT_TAG, STRING_TAG};
// Checks the count only: the order of TAGS must be kept by hand, or values get the wrong tag.
static_assert(std::size(TAGS) == std::variant_size_v<StoredValue>);

constexpr std::size_t WORD_BYTES = 4;
constexpr int BITS_PER_BYTE = 8;

// Little-endian, so a file reads the same on any machine.
std::string EncodeWord(std::uint32_t word) {
    std::string bytes(WORD_BYTES, '\0');
    for (std::size_t i = 0; i < WORD_BYTES; ++i)
        bytes[i] = static_cast<char>((word >> (BITS_PER_BYTE * i)) & 0xFF);
    return bytes;
}

// Reads four bytes unchecked, so DecodeValue tests the length first. The unsigned cast keeps a
// byte such as 0xFF from spreading its sign over the higher bytes.
std::uint32_t DecodeWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < WORD_BYTES; ++i)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (BITS_PER_BYTE * i);
    return word;
}

struct Encoder {
    std::string operator()(int value) const { return EncodeWord(std::bit_cast<std::uint32_t>(value)); }
    std::string operator()(float value) const { return EncodeWord(std::bit_cast<std::uint32_t>(value)); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

std::string EncodeValue(const StoredValue& value) {
    return TAGS[value.index()] + std::visit(Encoder{}, value);
}

std::optional<StoredValue> DecodeValue(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const char tag = bytes.front();
    const std::string_view payload = bytes.substr(1);
    // Strings leave before the length check: a lone tag is a valid empty string.
    if (tag == STRING_TAG) return StoredValue(std::string(payload));
    if (payload.size() != WORD_BYTES) return std::nullopt;
    if (tag == INT_TAG) return StoredValue(std::bit_cast<int>(DecodeWord(payload)));
    if (tag == FLOAT_TAG) return StoredValue(std::bit_cast<float>(DecodeWord(payload)));
    return std::nullopt;
}

}  // namespace platform
