#include "platform/desktop/png_size.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/desktop/unique_fd.h"

namespace platform::desktop {

namespace {
constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk's length and type, which must be IHDR; width and height follow.
constexpr std::size_t HEADER_BYTES = 24;
constexpr std::size_t TYPE_AT = 12, WIDTH_AT = 16, HEIGHT_AT = 20;
constexpr std::uint32_t MAX_SIDE = 1u << 24;

std::uint32_t BigEndian(const std::array<unsigned char, HEADER_BYTES>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}
}  // namespace

std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
    // Read with the system's own calls: the art folder holds some hundreds of pictures, all looked at on each start.
    const UniqueFd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::array<unsigned char, HEADER_BYTES> bytes{};
    if (!in || ::pread(in.Get(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        return std::nullopt;
    if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin())) return std::nullopt;
    if (!std::equal(bytes.begin() + TYPE_AT, bytes.begin() + TYPE_AT + 4, "IHDR")) return std::nullopt;
    const std::uint32_t width = BigEndian(bytes, WIDTH_AT), height = BigEndian(bytes, HEIGHT_AT);
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace platform::desktop
