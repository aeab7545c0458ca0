/*
 * Checks ScaleImage on generated pictures, for the most part by comparing two results that must be
 * equal and not by stored images. Painted builds a source from a function of the pixel's position,
 * and At reads single pixels back. The tests cover the source's pixel order, nine-slice borders
 * and the number of bands the work is split into.
 */
#include "platform/desktop/image_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::desktop {
namespace {

constexpr std::uint32_t RED = 0xFF0000FF, BLUE = 0xFFFF0000, GREEN = 0xFF00FF00;  // RGBA32 as a little-endian word

/// A picture in RGBA32 whose pixel (x, y from the top) `paint` gives.
template <class Paint>
SurfaceHandle Painted(int width, int height, Paint paint) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = paint(x, y);
            // Rows start a pitch apart, which may be more than width * 4 bytes, so the offset is
            // built from the pitch.
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &pixel, sizeof pixel);
        }
    return surface;
}

// Expects four bytes to a pixel and does not check the position, so it must not be used on the
// RGB24 surfaces.
std::uint32_t At(const SDL_Surface& surface, int x, int y) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4, sizeof pixel);
    return pixel;
}

TEST(ImageScaler, ShrinksAPictureToTheSamePixelsWhateverItsPixelOrder) {
    const SurfaceHandle halves = Painted(40, 300, [](int, int y) { return y < 150 ? RED : BLUE; });
    // RGB24 has three bytes to a pixel and no alpha; the sources are opaque, so the conversion
    // loses nothing.
    const SurfaceHandle rgb(SDL_ConvertSurfaceFormat(halves.get(), SDL_PIXELFORMAT_RGB24, 0));
    const SurfaceHandle fromRgba = ScaleImage(*halves, 20, 100);
    const SurfaceHandle fromRgb = ScaleImage(*rgb, 20, 100);
    ASSERT_TRUE(fromRgba && fromRgb);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(At(*fromRgba, x, y), At(*fromRgb, x, y)) << x << ", " << y;
    // 300 rows become 100, so the colour line at source row 150 falls at row 50. Row 49 covers
    // source rows 147 to 149, all red, and is mixed only because the filter reaches further; rows
    // 48 and 51 are already out of its reach.
    EXPECT_EQ(At(*fromRgba, 10, 0), RED);
    EXPECT_EQ(At(*fromRgba, 10, 48), RED);
    EXPECT_EQ(At(*fromRgba, 10, 51), BLUE);
    EXPECT_EQ(At(*fromRgba, 10, 99), BLUE);
    EXPECT_NE(At(*fromRgba, 10, 49), RED) << "the rows across the line are mixed";
    // Across as well as down, every column and row its own colour.
    const SurfaceHandle shaded = Painted(90, 30, [](int x, int y) {
        // Every channel stays within a byte: x * 2 ends at 178, y * 8 at 232, and 255 - x goes no
        // lower than 166.
        return 0xFF000000u | static_cast<std::uint32_t>(255 - x) << 16 | static_cast<std::uint32_t>(y * 8) << 8 |
               static_cast<std::uint32_t>(x * 2);
    });
    const SurfaceHandle shadedRgb(SDL_ConvertSurfaceFormat(shaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    const SurfaceHandle shadedFromRgba = ScaleImage(*shaded, 37, 11), shadedFromRgb = ScaleImage(*shadedRgb, 37, 11);
    ASSERT_TRUE(shadedFromRgba && shadedFromRgb);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(At(*shadedFromRgba, x, y), At(*shadedFromRgb, x, y)) << x << ", " << y;
}

TEST(ImageScaler, KeepsEachNineSliceBorderToItsOwnColours) {
    // Red borders of 8 pixels around green, shrunk to half its height and grown to twice its width.
    const SurfaceHandle framed =
        Painted(64, 64, [](int x, int y) { return x < 8 || y < 8 || x >= 56 || y >= 56 ? RED : GREEN; });
    const SurfaceHandle scaled = ScaleImage(*framed, 128, 32, {8, 8, 8, 8});
    ASSERT_TRUE(scaled);
    // The borders become 16 pixels wide and 4 high, and no colour crosses a slice line.
    for (const int y : {0, 3, 28, 31}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(At(*scaled, 64, y), RED);
    }
    for (const int x : {0, 15, 112, 127})
        EXPECT_EQ(At(*scaled, x, 16), RED) << x;
    // The middle runs from column 16 to 111 and from row 4 to 27, so these two corners would be
    // the first to take on red if the filter read across a slice line.
    EXPECT_EQ(At(*scaled, 16, 4), GREEN);
    EXPECT_EQ(At(*scaled, 64, 16), GREEN);
    EXPECT_EQ(At(*scaled, 111, 27), GREEN);
}

TEST(ImageScaler, ScalesToTheSamePixelsInAnyNumberOfBands) {
    // Noise in every channel, alpha included, so that a row mixed from the wrong source rows shows.
    std::uint32_t seed = 12345;
    const SurfaceHandle noise = Painted(300, 701, [&](int, int) {
        // Unsigned arithmetic wraps, and the fixed seed gives the same noise in every run.
        seed = seed * 1664525u + 1013904223u;
        return seed;
    });
    struct Case {
        int width, height;
        engine::Border border;
    };
    // One shrinks, one grows, and one shrinks with borders of unequal size.
    for (const Case& size : {Case{170, 397, {}}, Case{451, 1003, {}}, Case{140, 300, {20, 30, 20, 40}}}) {
        SCOPED_TRACE(size.height);
        const SurfaceHandle whole = ScaleImage(*noise, size.width, size.height, size.border, 1);
        ASSERT_TRUE(whole);
        // Neither 397 nor 1003 rows divide evenly by 2, 3 or 7, so the bands cannot all be equally
        // high and their seams fall at uneven rows.
        for (const int bands : {0, 2, 3, 7}) {
            const SurfaceHandle banded = ScaleImage(*noise, size.width, size.height, size.border, bands);
            ASSERT_TRUE(banded);
            // Compared row by row over the visible width, as the padding at the end of a row may
            // differ.
            for (int y = 0; y < size.height; ++y)
                ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch,
                                      static_cast<const Uint8*>(banded->pixels) + y * banded->pitch,
                                      static_cast<std::size_t>(size.width) * 4),
                          0)
                    << bands << " bands, row " << y;
        }
    }
}

}  // namespace
}  // namespace platform::desktop
