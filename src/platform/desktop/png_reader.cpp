#include "platform/desktop/png_reader.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/desktop/unique_fd.h"

namespace platform::desktop {

namespace {

constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// Larger files are left to the general decoder, which streams them.
constexpr off_t MOST_FILE_BYTES = off_t{256} << 20;
/// Each side at most this, as the general decoder's own limit, so that a row's bytes and the surface fit an int.
constexpr std::uint32_t MOST_SIDE = 1000000;
constexpr std::uint32_t MOST_CHUNK_BYTES = 0x7FFFFFFFu;
constexpr std::size_t LENGTH_BYTES = 4, TYPE_BYTES = 4, CRC_BYTES = 4;
constexpr std::size_t HEADER_DATA_BYTES = 13;
constexpr int EIGHT_BITS = 8;
constexpr int RGB = 2, RGBA = 6;
/// The bytes of rows inflated at a time.
constexpr std::size_t BATCH_BYTES = std::size_t{64} << 10;
enum Filter : std::uint8_t { NONE = 0, SUB = 1, UP = 2, AVERAGE = 3, PAETH = 4 };

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

std::vector<unsigned char> ReadWhole(const std::filesystem::path& file) {
    const UniqueFd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!in || ::fstat(in.Get(), &status) != 0 || status.st_size <= 0 || status.st_size > MOST_FILE_BYTES) return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(in.Get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got <= 0) return {};
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

/// Chunks that only describe the picture, which the general decoder reads past as well.
bool OnlyDescribes(std::string_view type) {
    for (const std::string_view known : {"bKGD", "pHYs", "tEXt", "zTXt", "iTXt", "tIME"})
        if (type == known) return true;
    return false;
}

struct Header {
    std::uint32_t width = 0, height = 0;
    int channels = 0;
};

/// The header and the image data's pieces, in order, each chunk's CRC checked; false for a file of another kind.
bool ReadChunks(std::span<const unsigned char> file, Header& header,
                std::vector<std::span<const unsigned char>>& data) {
    if (file.size() < SIGNATURE.size() || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), file.begin())) return false;
    std::size_t at = SIGNATURE.size();
    bool first = true, dataEnded = false;
    while (true) {
        if (file.size() - at < LENGTH_BYTES + TYPE_BYTES + CRC_BYTES) return false;
        const std::uint32_t length = BigEndian(&file[at]);
        if (length > MOST_CHUNK_BYTES || file.size() - at - LENGTH_BYTES - TYPE_BYTES - CRC_BYTES < length)
            return false;
        const unsigned char* type = &file[at + LENGTH_BYTES];
        const std::span<const unsigned char> body(type + TYPE_BYTES, length);
        const uLong crc = crc32(crc32(0, nullptr, 0), type, static_cast<uInt>(TYPE_BYTES + length));
        if (crc != BigEndian(body.data() + length)) return false;
        at += LENGTH_BYTES + TYPE_BYTES + length + CRC_BYTES;
        const std::string_view name(reinterpret_cast<const char*>(type), TYPE_BYTES);
        if (first != (name == "IHDR")) return false;
        if (first) {
            first = false;
            if (length != HEADER_DATA_BYTES) return false;
            header.width = BigEndian(&body[0]);
            header.height = BigEndian(&body[4]);
            const int depth = body[8], colour = body[9];
            // Compression, filtering and interlacing: only the first method of each is read here.
            if (header.width == 0 || header.height == 0 || header.width > MOST_SIDE || header.height > MOST_SIDE ||
                depth != EIGHT_BITS || (colour != RGB && colour != RGBA) || body[10] != 0 || body[11] != 0 ||
                body[12] != 0)
                return false;
            header.channels = colour == RGB ? 3 : 4;
        } else if (name == "IDAT") {
            // The image data comes in one run of chunks.
            if (dataEnded) return false;
            data.push_back(body);
        } else if (name == "IEND") {
            return length == 0 && !data.empty();
        } else {
            if (!OnlyDescribes(name)) return false;
            dataEnded = !data.empty();
        }
    }
}

/// The Paeth filter undone a pixel at a time, its channels side by side. Each pixel is predicted from the one left of
/// it, so the row goes pixel by pixel; what is saved is working each pixel's channels at once, without branches.
template <int BPP>
void Paeth(const std::uint8_t* raw, const std::uint8_t* prior, std::uint8_t* out, std::size_t bytes) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Each pixel's bytes are put together and taken apart in registers: through memory, the bytes of a three-byte
    // pixel would be stored apart and read back whole, which waits for the stores.
    const auto load = [&](const std::uint8_t* from) {
        int pixel = 0;
        for (int k = 0; k < BPP; ++k)
            pixel |= static_cast<int>(from[k]) << (k * EIGHT_BITS);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(pixel), zero);
    };
    const auto absolute = [&](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    const auto choose = [](__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    // The pixel to the left and the one above it; zero on the first pixel.
    __m128i a = zero, c = zero;
    for (std::size_t i = 0; i < bytes; i += BPP) {
        const __m128i b = load(prior + i);
        const __m128i fromA = _mm_sub_epi16(b, c), fromB = _mm_sub_epi16(a, c);
        const __m128i pa = absolute(fromA), pb = absolute(fromB), pc = absolute(_mm_add_epi16(fromA, fromB));
        const __m128i least = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
        // The first of a, b and c, in that order, whose distance is the least.
        const __m128i predicted = choose(_mm_cmpeq_epi16(pa, least), a, choose(_mm_cmpeq_epi16(pb, least), b, c));
        const __m128i sum = _mm_add_epi8(_mm_packus_epi16(predicted, zero), _mm_packus_epi16(load(raw + i), zero));
        const auto pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum));
        for (int k = 0; k < BPP; ++k)
            out[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(pixel >> (k * EIGHT_BITS));
        a = _mm_unpacklo_epi8(sum, zero);
        c = b;
    }
#else
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    for (std::size_t i = 0; i < BPP; ++i)
        out[i] = byte(raw[i] + prior[i]);
    for (std::size_t i = BPP; i < bytes; ++i) {
        const int a = out[i - BPP], b = prior[i], c = prior[i - BPP];
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        out[i] = byte(raw[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
    }
#endif
}

/// Undoes a row's filter into `out`, with `prior` the row above as it was undone, all zeros for the first.
template <int BPP>
bool Unfilter(std::uint8_t filter, const std::uint8_t* raw, const std::uint8_t* prior, std::uint8_t* out,
              std::size_t bytes) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    switch (filter) {
        case NONE:
            std::memcpy(out, raw, bytes);
            return true;
        case SUB:
            std::memcpy(out, raw, BPP);
            for (std::size_t i = BPP; i < bytes; ++i)
                out[i] = byte(raw[i] + out[i - BPP]);
            return true;
        case UP:
            for (std::size_t i = 0; i < bytes; ++i)
                out[i] = byte(raw[i] + prior[i]);
            return true;
        case AVERAGE:
            for (std::size_t i = 0; i < BPP; ++i)
                out[i] = byte(raw[i] + (prior[i] >> 1));
            for (std::size_t i = BPP; i < bytes; ++i)
                out[i] = byte(raw[i] + ((out[i - BPP] + prior[i]) >> 1));
            return true;
        case PAETH:
            Paeth<BPP>(raw, prior, out, bytes);
            return true;
        default:
            return false;
    }
}

/// A row of RGB or RGBA bytes laid out as a texture holds them: blue, green, red and alpha, or a zero byte.
void LayOut(const std::uint8_t* from, std::uint8_t* to, const Header& header) {
    constexpr int RED = 0, GREEN = 1, BLUE = 2, ALPHA = 3, TEXEL = 4;
    const auto channels = static_cast<std::size_t>(header.channels);
    for (std::size_t x = 0; x < header.width; ++x, from += channels, to += TEXEL) {
        to[0] = from[BLUE];
        to[1] = from[GREEN];
        to[2] = from[RED];
        to[ALPHA] = channels == TEXEL ? from[ALPHA] : 0;
    }
}

/// Inflates the image data row by row into `surface`, undoing each row's filter; false unless the data holds every
/// row, and nothing after them, and ends as a zlib stream ends, its checksum sound.
bool Inflate(const std::vector<std::span<const unsigned char>>& data, const Header& header, PngLayout layout,
             SDL_Surface& surface) {
    const std::size_t rowBytes = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.channels);
    // Rows are inflated several at a time: zlib's fast path stops short of the end of the space it is given, so a row
    // at a time would take each row's last few hundred bytes through its slow one.
    const std::uint32_t batchRows =
        std::max<std::uint32_t>(1, static_cast<std::uint32_t>(BATCH_BYTES / (rowBytes + 1)));
    std::vector<std::uint8_t> batch(static_cast<std::size_t>(std::min(batchRows, header.height)) * (rowBytes + 1));
    const std::vector<std::uint8_t> zeros(rowBytes);
    // Laid out as a texture, each row is undone here, beside the one above it, and then laid out in the surface.
    std::array<std::vector<std::uint8_t>, 2> undone;
    if (layout == PngLayout::AsTexture) undone.fill(zeros);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    std::size_t piece = 0;
    const auto feed = [&] {
        if (stream.avail_in > 0 || piece == data.size()) return stream.avail_in > 0;
        stream.next_in = const_cast<Bytef*>(data[piece].data());
        stream.avail_in = static_cast<uInt>(data[piece].size());
        ++piece;
        return true;
    };
    bool sound = true, ended = false;
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    for (std::uint32_t y = 0; sound && y < header.height; ++y) {
        const std::uint32_t inBatch = y % batchRows;
        if (inBatch == 0) {
            const std::uint32_t rows = std::min(batchRows, header.height - y);
            stream.next_out = batch.data();
            stream.avail_out = static_cast<uInt>(static_cast<std::size_t>(rows) * (rowBytes + 1));
            while (sound && stream.avail_out > 0) {
                if (!feed()) {
                    sound = false;
                    break;
                }
                const int result = inflate(&stream, Z_NO_FLUSH);
                ended = result == Z_STREAM_END;
                // The stream may not end before the last row is whole.
                sound = result == Z_OK || (ended && stream.avail_out == 0 && y + rows == header.height);
            }
            if (!sound) break;
        }
        const std::uint8_t* row = batch.data() + static_cast<std::size_t>(inBatch) * (rowBytes + 1);
        std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        const bool asTexture = layout == PngLayout::AsTexture;
        std::uint8_t* out = asTexture ? undone[y % 2].data() : line;
        const std::uint8_t* prior = y == 0      ? zeros.data()
                                    : asTexture ? undone[(y + 1) % 2].data()
                                                : line - surface.pitch;
        sound = header.channels == 3 ? Unfilter<3>(row[0], row + 1, prior, out, rowBytes)
                                     : Unfilter<4>(row[0], row + 1, prior, out, rowBytes);
        if (sound && asTexture) LayOut(out, line, header);
    }
    // Past the last row only the stream's end and checksum may follow.
    std::uint8_t extra = 0;
    while (sound && !ended) {
        stream.next_out = &extra;
        stream.avail_out = 1;
        if (!feed()) {
            sound = false;
            break;
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        ended = result == Z_STREAM_END;
        sound = (result == Z_OK || ended) && stream.avail_out == 1;
    }
    inflateEnd(&stream);
    return sound;
}

}  // namespace

SurfaceHandle ReadBakedPng(const std::filesystem::path& file, PngLayout layout) {
    const std::vector<unsigned char> bytes = ReadWhole(file);
    Header header;
    std::vector<std::span<const unsigned char>> data;
    if (bytes.empty() || !ReadChunks(bytes, header, data)) return nullptr;
    // The texture layout's bytes are written in the order of a little-endian machine; elsewhere it is left to a
    // conversion, as the general decoder's pixels are.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) layout = PngLayout::AsDecoded;
    // The surfaces the general decoder gives for these kinds, or their texture layouts, with the pitch and the zero
    // padding that SDL gives each.
    const bool alpha = header.channels == 4, asTexture = layout == PngLayout::AsTexture;
    const Uint32 format = asTexture ? (alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888)
                                    : (alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    constexpr int TEXEL_BITS = 32;
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width), static_cast<int>(header.height),
                                       asTexture ? TEXEL_BITS : header.channels * EIGHT_BITS, format));
    if (!surface || !Inflate(data, header, layout, *surface)) return nullptr;
    return surface;
}

SurfaceHandle ReadPicture(const std::filesystem::path& file, PngLayout layout) {
    if (SurfaceHandle read = ReadBakedPng(file, layout)) return read;
    return SurfaceHandle(IMG_Load(file.c_str()));
}

}  // namespace platform::desktop
