#include "platform/desktop/canvas_mapping.h"

#include <gtest/gtest.h>

#include "platform/desktop/nine_slice.h"

namespace platform::desktop {
namespace {

TEST(CanvasMapping, FitsThePlayAreaCentredAndShowsTheWholeWindow) {
    const struct {
        const char* shape;
        int width, height;
        float scale, viewWidth, viewHeight;
    } cases[] = {
        {"portrait", 576, 1024, 0.5f, 1152, 2048},   {"wide", 2048, 1024, 0.5f, 4096, 2048},
        {"tall", 576, 2048, 0.5f, 1152, 4096},       {"dense portrait", 2304, 4096, 2.f, 1152, 2048},
        {"dense wide", 3000, 2048, 1.f, 3000, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const CanvasMapping mapping(c.width, c.height);
        EXPECT_FLOAT_EQ(mapping.scale(), c.scale);
        const engine::Rect view = mapping.View();
        EXPECT_FLOAT_EQ(view.width, c.viewWidth);
        EXPECT_FLOAT_EQ(view.height, c.viewHeight);
        EXPECT_EQ(view.Centre(), (engine::Vec2{0, 0}));
        // The canvas centre is the window's; the view's top-left corner is the window's first pixel.
        EXPECT_EQ(mapping.ToPixel({0, 0}), (engine::Vec2{c.width / 2.f, c.height / 2.f}));
        const engine::Vec2 corner = mapping.ToPixel({view.x, view.y + view.height});
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 0, 1e-3);
        // Up on the canvas is up on the screen, and the way back lands where it started.
        EXPECT_LT(mapping.ToPixel({0, 100}).y, mapping.ToPixel({0, 0}).y);
        const engine::Vec2 back = mapping.ToCanvas(mapping.ToPixel({123, -456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, -456, 1e-3);
    }
}

TEST(CanvasMapping, AWindowShrunkToNothingStillMapsPoints) {
    const CanvasMapping mapping(0, 0);
    EXPECT_GT(mapping.scale(), 0);
    const engine::Vec2 p = mapping.ToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(NineSlice, KeepsTheCornersAndStretchesTheEdgesAndTheCentre) {
    // Borders: left 10, bottom 20, right 30, top 40 of a 100 x 100 source, drawn at 300 x 200 with the same borders.
    const engine::Border border{10, 20, 30, 40};
    const auto pieces = NineSlice({0, 0, 100, 100}, border, {5, 7, 300, 200}, border);
    ASSERT_EQ(pieces.size(), 9u);
    const PixelRect expectedTargets[] = {{5, 7, 10, 40},   {15, 7, 260, 40},   {275, 7, 30, 40},     // top row
                                         {5, 47, 10, 140}, {15, 47, 260, 140}, {275, 47, 30, 140},   // middle
                                         {5, 187, 10, 20}, {15, 187, 260, 20}, {275, 187, 30, 20}};  // bottom
    const PixelRect expectedSources[] = {{0, 0, 10, 40},  {10, 0, 60, 40},  {70, 0, 30, 40},
                                         {0, 40, 10, 40}, {10, 40, 60, 40}, {70, 40, 30, 40},
                                         {0, 80, 10, 20}, {10, 80, 60, 20}, {70, 80, 30, 20}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].target, expectedTargets[i]);
        EXPECT_EQ(pieces[i].source, expectedSources[i]);
    }
}

TEST(NineSlice, ShrinksBordersThatDoNotFitAndLeavesOutEmptyPieces) {
    // Drawn at half the width of its borders: they shrink in proportion and no centre column is left.
    const auto narrow = NineSlice({0, 0, 40, 40}, {10, 10, 10, 10}, {0, 0, 10, 40}, {10, 10, 10, 10});
    ASSERT_EQ(narrow.size(), 6u);
    EXPECT_EQ(narrow[0].target, (PixelRect{0, 0, 5, 10}));
    EXPECT_EQ(narrow[1].target, (PixelRect{5, 0, 5, 10}));
    // Only left and right borders, as a ribbon has: three pieces that keep the full height.
    const auto ribbon = NineSlice({0, 0, 400, 100}, {150, 0, 150, 0}, {0, 0, 900, 50}, {75, 0, 75, 0});
    ASSERT_EQ(ribbon.size(), 3u);
    EXPECT_EQ(ribbon[1].source, (PixelRect{150, 0, 100, 100}));
    EXPECT_EQ(ribbon[1].target, (PixelRect{75, 0, 750, 50}));
}

}  // namespace
}  // namespace platform::desktop
