#include "core/player/photo_image.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> JPEG_SIGNATURE{0xff, 0xd8, 0xff};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& signature) {
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

bool PhotoImage::LooksLikePicture(std::span<const std::uint8_t> bytes) {
    return StartsWith(bytes, PNG_SIGNATURE) || StartsWith(bytes, JPEG_SIGNATURE);
}

}  // namespace core
