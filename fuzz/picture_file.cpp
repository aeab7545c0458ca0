// A picture file of any bytes, as one downloaded: the picture reader gives a surface or none, never reads past what it
// was given, and where the general decoder reads the same file it gives the same pixels. The input's chunks are
// given their checksums first, so that the image data and its rows are reached. A header that asks for more than
// 4 M pixels is passed over: both readers make the surface that a header asks for before reading its rows.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/desktop/png_reader.h"

namespace {

std::filesystem::path InputFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz-picture-" + std::to_string(::getpid()) + ".png");
    return file;
}

/// The bytes with each whole chunk's checksum made right.
std::vector<std::uint8_t> WithChecksums(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    constexpr std::size_t SIGNATURE = 8, LENGTH = 4, TYPE = 4, CRC = 4;
    std::size_t at = SIGNATURE;
    while (bytes.size() >= at + LENGTH + TYPE + CRC) {
        const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                                   std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
        if (bytes.size() - at - LENGTH - TYPE - CRC < length) break;
        const uLong crc = crc32(crc32(0, nullptr, 0), &bytes[at + LENGTH], static_cast<uInt>(TYPE + length));
        std::uint8_t* to = &bytes[at + LENGTH + TYPE + length];
        for (int k = 0; k < 4; ++k)
            to[k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
        at += LENGTH + TYPE + length + CRC;
    }
    return bytes;
}

bool SamePixels(SDL_Surface& a, SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    const auto rowBytes = static_cast<std::size_t>(a.w) * a.format->BytesPerPixel;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch,
                        static_cast<const std::uint8_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch,
                        rowBytes) != 0)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t SIDES_AT = 16, MOST_PIXELS = std::size_t{1} << 22;
    if (size >= SIDES_AT + 8) {
        const auto side = [&](std::size_t at) {
            return std::size_t{data[at]} << 24 | std::size_t{data[at + 1]} << 16 | std::size_t{data[at + 2]} << 8 |
                   data[at + 3];
        };
        if (side(SIDES_AT) * side(SIDES_AT + 4) > MOST_PIXELS) return 0;
    }
    const std::filesystem::path file = InputFile();
    {
        const std::vector<std::uint8_t> bytes = WithChecksums(data, size);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    using platform::desktop::PngLayout;
    const platform::desktop::SurfaceHandle read = platform::desktop::ReadBakedPng(file, PngLayout::AsDecoded);
    const platform::desktop::SurfaceHandle laidOut = platform::desktop::ReadBakedPng(file, PngLayout::AsTexture);
    if (static_cast<bool>(read) != static_cast<bool>(laidOut)) __builtin_trap();
    if (read) {
        const platform::desktop::SurfaceHandle general(IMG_Load(file.c_str()));
        if (general && !SamePixels(*read, *general)) __builtin_trap();
        const platform::desktop::SurfaceHandle converted(
            SDL_ConvertSurfaceFormat(read.get(), laidOut->format->format, 0));
        if (converted && !SamePixels(*converted, *laidOut)) __builtin_trap();
    }
    return 0;
}
