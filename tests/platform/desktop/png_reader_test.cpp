/*
 * Builds small PNG files byte by byte and compares what ReadBakedPng makes of them with the
 * surface that IMG_Load gives. A Kind says how WritePng lays out the file, the PngFiles fixture
 * puts the bytes on disk, and ExpectSame compares two surfaces. Plain RGB and RGBA files must read
 * alike in both layouts. For the other files ReadBakedPng must return an empty handle, and
 * ReadPicture must still end as IMG_Load does. The last test makes the same comparison on baked
 * art, where there is some.
 */
#include "platform/desktop/png_reader.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

using Bytes = std::vector<unsigned char>;

// Most significant byte first, as PNG stores its lengths, sizes and checksums: 300 becomes 0, 0,
// 1, 44.
void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(Bytes& out, const std::string& type, const Bytes& body, bool soundCrc = true) {
    // The length counts the body alone, without type or checksum, so the empty IEND writes 0.
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    // The checksum covers the type and the body but not the length, hence the joined copy.
    const auto crc = static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size())));
    // One flipped bit makes the checksum wrong and leaves the rest of the chunk intact.
    PutBigEndian(out, soundCrc ? crc : crc ^ 1u);
}

/// How a test PNG is written: its kind, each row's filter in turn, and what is done wrong on purpose.
struct Kind {
    int width = 7, height = 5;
    int colour = 6;  // 2 for RGB, 6 for RGBA
    // Depth and interlace go into the header alone: the rows are still written as eight-bit
    // samples from top to bottom.
    int depth = 8;
    int interlace = 0;
    // Row y takes filters[y % size], so {3, 1} filters the even rows by 3 and the odd ones by 1.
    // The list must not be empty.
    std::vector<int> filters{0, 1, 2, 3, 4};
    /// Bytes in each IDAT chunk; 0 puts all the data in one.
    std::size_t chunkBytes = 0;
    // The type of a chunk to put between IHDR and the data; empty adds none.
    std::string extraChunk{};
    // Rows written beyond the height in the header; a negative number leaves rows out, so height 6
    // with -1 holds five.
    int extraRows = 0;
    // Unless negative, replaces the filter byte of row 1 alone; the bytes of that row stay
    // filtered as listed.
    int filterOverride = -1;
    // An unsound checksum goes to the first IDAT chunk only.
    bool soundCrc = true, withEnd = true;
};

// Any colour but 2 counts as four channels, so the grey case puts a grey header over rows of four
// bytes a pixel.
int Channels(const Kind& kind) {
    return kind.colour == 2 ? 3 : 4;
}

/// Pixels that every filter predicts badly and differently: a hash of the place.
unsigned char PixelByte(int x, int y, int c) {
    // Unsigned, because the products below outgrow 32 bits from x = 59 on and must wrap rather
    // than overflow.
    const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y),
               uc = static_cast<std::uint32_t>(c);
    const std::uint32_t mixed = ux * 73856093u ^ uy * 19349663u ^ uc * 83492791u;
    return static_cast<unsigned char>((mixed >> 7) ^ (ux * 5 + uy * 3));
}

// Picks the neighbour nearest to a + b - c, where ties go to a, then to b; a decoder must break
// them in the same order. For a = 50, b = 60, c = 40 the sum is 70, the distances are 20, 10 and
// 30, and b is taken.
int PaethPredict(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

/// Writes the PNG of the hashed pixels, each row filtered as the encoder of that filter would.
Bytes WritePng(const Kind& kind) {
    const int bpp = Channels(kind);
    const std::size_t rowBytes = static_cast<std::size_t>(kind.width) * static_cast<std::size_t>(bpp);
    Bytes raw;
    // PNG filters take the row above the first as all zeros.
    Bytes prior(rowBytes, 0);
    for (int y = 0; y < kind.height + kind.extraRows; ++y) {
        Bytes row(rowBytes);
        for (int x = 0; x < kind.width; ++x)
            for (int c = 0; c < bpp; ++c)
                row[static_cast<std::size_t>(x * bpp + c)] = PixelByte(x, y, c);
        const int filter = kind.filters[static_cast<std::size_t>(y) % kind.filters.size()];
        // Each row is led by its filter byte, so the default 7 by 5 RGBA picture makes 5 * (1 +
        // 28) = 145 bytes before packing.
        raw.push_back(static_cast<unsigned char>(kind.filterOverride >= 0 && y == 1 ? kind.filterOverride : filter));
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The neighbours are unfiltered bytes of the same channel: a to the left, b above, c
            // above and to the left. Those left of the row's start count as zero.
            const int a = i >= static_cast<std::size_t>(bpp) ? row[i - static_cast<std::size_t>(bpp)] : 0;
            const int b = prior[i];
            const int c = i >= static_cast<std::size_t>(bpp) ? prior[i - static_cast<std::size_t>(bpp)] : 0;
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? PaethPredict(a, b, c)
                                                : 0;
            // The difference is kept modulo 256: 10 - 250 becomes 16, and adding 250 back gives
            // 266, which is 10 again.
            raw.push_back(static_cast<unsigned char>(row[i] - predicted));
        }
        prior = row;
    }
    // The bound is only an upper limit. compress2 replaces it with the true size, and the resize
    // cuts the unused tail, which would otherwise land in the IDAT chunks.
    uLongf packedBytes = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedBytes);
    EXPECT_EQ(compress2(packed.data(), &packedBytes, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
    packed.resize(packedBytes);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(kind.width));
    PutBigEndian(header, static_cast<std::uint32_t>(kind.height));
    header.insert(header.end(), {static_cast<unsigned char>(kind.depth), static_cast<unsigned char>(kind.colour), 0, 0,
                                 static_cast<unsigned char>(kind.interlace)});
    PutChunk(png, "IHDR", header);
    // A pHYs body has nine bytes and a gAMA body four; the unknown kind takes four as well.
    if (!kind.extraChunk.empty()) PutChunk(png, kind.extraChunk, Bytes(kind.extraChunk == "pHYs" ? 9 : 4, 0));
    // A step of the whole size makes the loop run once; a step of 1 gives every packed byte a
    // chunk of its own.
    const std::size_t step = kind.chunkBytes == 0 ? packed.size() : kind.chunkBytes;
    for (std::size_t at = 0; at < packed.size(); at += step) {
        const auto end = packed.begin() + static_cast<std::ptrdiff_t>(std::min(packed.size(), at + step));
        PutChunk(png, "IDAT", Bytes(packed.begin() + static_cast<std::ptrdiff_t>(at), end), kind.soundCrc || at > 0);
    }
    if (kind.withEnd) PutChunk(png, "IEND", {});
    return png;
}

class PngFiles : public ::testing::Test {
  protected:
    std::filesystem::path Write(const Bytes& bytes) {
        auto file = folder / ("picture" + std::to_string(count++) + ".png");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("png-reader-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    int count = 0;
};

/// The general decoder's surface converted to the layout of a texture.
SurfaceHandle AsTexture(SDL_Surface& general) {
    // A source without alpha goes to RGB888, which has four bytes a pixel but no alpha channel.
    return SurfaceHandle(SDL_ConvertSurfaceFormat(
        &general, SDL_ISPIXELFORMAT_ALPHA(general.format->format) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
        0));
}

/// Whether two surfaces are alike to the byte, padding included.
void ExpectSame(const SDL_Surface& read, const SDL_Surface& general) {
    // These asserts come before the bytes are compared, which would mean little between different
    // layouts. A failed one leaves only this function; the calling test goes on.
    ASSERT_EQ(read.format->format, general.format->format);
    ASSERT_EQ(read.w, general.w);
    ASSERT_EQ(read.h, general.h);
    ASSERT_EQ(read.pitch, general.pitch);
    EXPECT_EQ(SDL_HasColorKey(const_cast<SDL_Surface*>(&read)), SDL_HasColorKey(const_cast<SDL_Surface*>(&general)));
    const auto* a = static_cast<const unsigned char*>(read.pixels);
    const auto* b = static_cast<const unsigned char*>(general.pixels);
    // Takes whole rows of pitch bytes: 33 RGB pixels fill 99 bytes, and SDL pads such a row to
    // 100.
    const Bytes mine(a, a + static_cast<std::ptrdiff_t>(read.h) * read.pitch);
    const Bytes theirs(b, b + static_cast<std::ptrdiff_t>(general.h) * general.pitch);
    // Compared as a bool, so that a failure does not print both pictures byte by byte.
    EXPECT_TRUE(mine == theirs);
}

TEST_F(PngFiles, EveryFilterOfRgbAndRgbaGivesTheGeneralDecodersSurface) {
    struct Case {
        const char* name;
        Kind kind;
    };
    // Fields left out keep their defaults: the first case is 7 by 5, with one row for each of the
    // five filters.
    const std::vector<Case> cases{
        {"RGBA, every filter in turn", {.colour = 6}},
        {"RGB, every filter in turn", {.colour = 2}},
        {"RGB, Paeth alone, an odd width", {.width = 33, .height = 9, .colour = 2, .filters = {4}}},
        {"RGBA, average and sub", {.width = 31, .height = 6, .filters = {3, 1}}},
        {"RGB, one pixel wide", {.width = 1, .height = 4, .colour = 2}},
        {"RGBA, the data cut into chunks of a byte", {.width = 9, .height = 7, .chunkBytes = 1}},
        {"RGB, a chunk that only describes it", {.colour = 2, .extraChunk = "pHYs"}},
        {"RGBA, more rows than are inflated at a time", {.width = 300, .height = 120, .filters = {4, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Write(WritePng(c.kind));
        const SurfaceHandle read = ReadBakedPng(file);
        const SurfaceHandle general(IMG_Load(file.c_str()));
        ASSERT_TRUE(read);
        ASSERT_TRUE(general) << IMG_GetError();
        ExpectSame(*read, *general);
        // The returned handle lives until the call ends, so its surface is still there while it is
        // compared.
        ExpectSame(*ReadPicture(file), *general);
        const SurfaceHandle laidOut = ReadBakedPng(file, PngLayout::AsTexture);
        ASSERT_TRUE(laidOut);
        ExpectSame(*laidOut, *AsTexture(*general));
    }
}

TEST_F(PngFiles, AnyOtherKindOrAnUnsoundFileIsLeftToTheGeneralDecoder) {
    struct Case {
        const char* name;
        Kind kind;
    };
    // In the last two cases the row count goes wrong only after 120 rows of 1201 bytes, far later
    // than in the small pictures.
    const std::vector<Case> cases{
        {"sixteen bits", {.depth = 16}},
        {"interlaced", {.interlace = 1}},
        {"grey", {.colour = 0}},
        {"a chunk that changes its colours", {.extraChunk = "gAMA"}},
        {"a chunk of a kind not known", {.extraChunk = "quRk"}},
        {"a checksum that does not match", {.soundCrc = false}},
        {"no end", {.withEnd = false}},
        {"a row more than the header says", {.extraRows = 1}},
        {"a row less", {.height = 6, .extraRows = -1}},
        {"a filter that is none of the five", {.filterOverride = 7}},
        {"many rows, a row more", {.width = 300, .height = 120, .extraRows = 1}},
        {"many rows, a row less", {.width = 300, .height = 121, .extraRows = -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Write(WritePng(c.kind));
        EXPECT_FALSE(ReadBakedPng(file));
        // Whatever the general decoder makes of it is what is read.
        const SurfaceHandle general(IMG_Load(file.c_str()));
        const SurfaceHandle read = ReadPicture(file);
        // Only whether there is a surface is compared here; the general decoder is free to accept
        // or refuse the file.
        ASSERT_EQ(static_cast<bool>(read), static_cast<bool>(general));
        if (read) ExpectSame(*read, *general);
    }
    // A file cut short, one that is not a PNG, and one that is not there.
    Bytes whole = WritePng({});
    // The first half still begins with the PNG signature but has lost the IEND chunk.
    whole.resize(whole.size() / 2);
    EXPECT_FALSE(ReadBakedPng(Write(whole)));
    EXPECT_FALSE(ReadBakedPng(Write(Bytes(64, 'x'))));
    EXPECT_FALSE(ReadBakedPng(folder / "missing.png"));
    EXPECT_FALSE(ReadPicture(folder / "missing.png"));
}

TEST(BakedArt, TheGamesPicturesReadAsTheGeneralDecoderReadsThem) {
    const std::filesystem::path baked = THISTLEDOWN_BAKED_CONTENT;
    // Only the map's whole picture decides on skipping. If it is there and its half is not, the
    // test fails below.
    if (!std::filesystem::exists(baked / "art/places/map_1.png")) GTEST_SKIP() << "the art is not baked";
    // The map's picture and its half, and the first picture of each folder of art.
    std::vector<std::filesystem::path> files{baked / "art/places/map_1.png", baked / "art/places/map_1.half.png"};
    for (const auto& folder : std::filesystem::directory_iterator(baked / "art")) {
        if (!folder.is_directory()) continue;
        std::vector<std::filesystem::path> pictures;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.path().extension() == ".png") pictures.push_back(entry.path());
        // Directory iteration has no set order; sorting makes the picked file the same on each
        // run.
        std::sort(pictures.begin(), pictures.end());
        if (!pictures.empty()) files.push_back(pictures.front());
    }
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const SurfaceHandle read = ReadBakedPng(file);
        const SurfaceHandle general(IMG_Load(file.c_str()));
        // ReadBakedPng must take these files itself: an empty handle fails here, with no general
        // decoder to step in.
        ASSERT_TRUE(read);
        ASSERT_TRUE(general);
        ExpectSame(*read, *general);
        ExpectSame(*ReadBakedPng(file, PngLayout::AsTexture), *AsTexture(*general));
    }
}

}  // namespace
}  // namespace platform::desktop
