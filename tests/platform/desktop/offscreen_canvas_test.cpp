#include "platform/desktop/offscreen_canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "temp_content.h"

namespace platform::desktop {
namespace {

using testing::RED, testing::GREEN, testing::BLUE, testing::ToRgb;

/// A 576 x 1024 canvas (half a canvas unit a pixel) over content with one sliced panel: a 60 x 60 picture with a
/// red frame of 12 pixels around a green middle, sliced at 12 on every side.
struct PanelContent : testing::TempContent {
    PanelContent() {
        Picture("ui/panel.png", 60, 60, testing::Framed(60, 60, 12));
        File("art/slices.toml", "panel = [12, 12, 12, 12]\n");
        Picture("backgrounds/cover.png", 64, 64, [](int, int) { return BLUE; });
        // Red in its left quarter, blue in the rest.
        Picture("backgrounds/banded.png", 128, 16, [](int x, int) { return x < 32 ? RED : BLUE; });
        // One see-through colour, which is laid in tiles over what it covers.
        SeeThroughPicture("ui/haze.png", 16, 16, [](int, int) { return 0x6040A0C0u; });
    }
};

class Offscreen : public ::testing::Test {
  protected:
    static engine::DrawCommand Panel(engine::Vec2 centre, engine::Vec2 size) {
        engine::DrawCommand command;
        command.image = "panel";
        command.centre = centre;
        command.size = size;
        command.border = {12, 12, 12, 12};
        return command;
    }
    static engine::DrawCommand Fill(engine::Vec2 centre, engine::Vec2 size, engine::Color color) {
        engine::DrawCommand command;
        command.kind = engine::DrawCommand::Kind::Fill;
        command.centre = centre;
        command.size = size;
        command.color = color;
        return command;
    }
    std::uint32_t At(int x, int y) const { return ToRgb(canvas.PixelAt(x, y)); }
    /// Whether the canvas shows what a fresh canvas shows once it has painted the whole list.
    bool SamePixelsAsAWholePainting(const engine::DrawList& list) const {
        OffscreenCanvas fresh(assets, 576, 1024);
        fresh.Paint(list);
        int differing = 0;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 576; ++x)
                differing += ToRgb(canvas.PixelAt(x, y)) != ToRgb(fresh.PixelAt(x, y));
        return differing == 0;
    }
    /// How many pixels of a rectangle have exactly this colour.
    int Count(int fromX, int toX, int fromY, int toY, std::uint32_t rgb) const {
        int count = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = fromX; x < toX; ++x)
                count += At(x, y) == rgb;
        return count;
    }

    PanelContent content;
    BakedAssets assets{content.root()};
    OffscreenCanvas canvas{assets, 576, 1024};
};

TEST_F(Offscreen, ASlicedSpriteKeepsItsFrameThinAsItStretches) {
    // 400 x 200 units at the canvas centre: 200 x 100 pixels from (188, 462), with a frame of 6 pixels.
    canvas.Paint({Panel({0, 0}, {400, 200})});
    const std::uint32_t backdrop = ToRgb(BACKDROP);
    EXPECT_EQ(At(186, 512), backdrop);
    EXPECT_EQ(At(190, 512), RED);
    EXPECT_EQ(At(288, 464), RED);
    EXPECT_EQ(At(384, 558), RED);
    EXPECT_EQ(At(198, 512), GREEN);  // a stretched frame would be 40 pixels wide here
    EXPECT_EQ(At(288, 512), GREEN);
    EXPECT_EQ(At(288, 554), GREEN);
    EXPECT_EQ(At(390, 512), backdrop);
}

TEST_F(Offscreen, TintsClipsBlendsAndTurns) {
    engine::DrawCommand tinted = Panel({-300, 600}, {200, 200});
    tinted.color = engine::Color::Rgb(0x0000FF);
    engine::DrawCommand clipped = Panel({300, 600}, {200, 200});
    clipped.clipped = true;
    clipped.clip = {300, 500, 100, 200};  // the right half only
    engine::DrawCommand turned = Fill({0, -600}, {400, 40}, engine::Color::Rgb(BLUE));
    turned.rotation = 90;
    canvas.Paint({tinted, clipped, Fill({0, 0}, {200, 200}, engine::Color::Rgb(0xFFFFFF, 0.5f)), turned});
    // The tint multiplies: the green middle turns black, the red frame too, as blue takes neither.
    EXPECT_EQ(At(138, 212), 0x000000u);
    EXPECT_EQ(At(438 - 20, 212), ToRgb(BACKDROP));
    EXPECT_EQ(At(438 + 20, 212), GREEN);
    const engine::Color half = canvas.PixelAt(288, 512);
    EXPECT_NEAR(half.r, (BACKDROP.r + 1) / 2, 0.01);
    EXPECT_NEAR(half.b, (BACKDROP.b + 1) / 2, 0.01);
    // Turned a quarter, the wide bar stands upright: 20 pixels wide, 200 tall.
    EXPECT_EQ(At(288, 812 - 90), BLUE);
    EXPECT_EQ(At(288 + 15, 812), ToRgb(BACKDROP));
}

TEST_F(Offscreen, TextIsDrawnOverItsOutlineAroundTheCommandsCentre) {
    engine::DrawCommand text;
    text.kind = engine::DrawCommand::Kind::Text;
    text.text = "HHHH";
    text.font = engine::Font::Title;
    text.centre = {0, 0};
    text.size = {assets.TextWidth(engine::Font::Title, 120, text.text), 120};
    text.color = engine::Color::Rgb(RED);
    text.outline = engine::Color::Rgb(BLUE);
    text.outlineWidth = 8;
    canvas.Paint({text});
    // The fill lies over the outline (an outline on top would hide it), both balanced about the centre.
    const int red = Count(0, 288, 462, 562, RED), blue = Count(0, 288, 462, 562, BLUE);
    EXPECT_GT(red, 500);
    EXPECT_GT(blue, 500);
    EXPECT_NEAR(Count(288, 576, 462, 562, RED), red, red / 10.0);
    EXPECT_NEAR(Count(288, 576, 462, 562, BLUE), blue, blue / 10.0);
    // The line is centred up and down, so nothing lies far above or below the centre.
    EXPECT_EQ(Count(0, 576, 0, 462, RED) + Count(0, 576, 562, 1024, RED), 0);
    EXPECT_EQ(canvas.painter().texts().cachedCount(), 1u);
    canvas.Paint({text});
    EXPECT_EQ(canvas.painter().texts().cachedCount(), 1u);
}

TEST_F(Offscreen, ALineFarFromTheWindowIsNotRenderedAndOneReachingIntoItIsDrawn) {
    engine::DrawCommand far;
    far.kind = engine::DrawCommand::Kind::Text;
    far.text = "HHHH";
    far.font = engine::Font::Title;
    far.size = {assets.TextWidth(engine::Font::Title, 120, far.text), 120};
    far.color = engine::Color::Rgb(RED);
    far.centre = {0, 3000};
    // Its centre ten pixels left of the window, its right half in it.
    engine::DrawCommand edge = far;
    edge.centre = {-596, 0};
    edge.text = "HHHHH";
    edge.size.x = assets.TextWidth(engine::Font::Title, 120, edge.text);
    canvas.Paint({far});
    EXPECT_EQ(canvas.painter().texts().cachedCount(), 0u);
    canvas.Paint({far, edge});
    EXPECT_EQ(canvas.painter().texts().cachedCount(), 1u);
    EXPECT_GT(Count(0, 40, 462, 562, RED), 100);
    EXPECT_TRUE(SamePixelsAsAWholePainting({far, edge}));
}

TEST_F(Offscreen, AnOutlinedLineLeavesThePlainLinesOfItsFontAsTheyWere) {
    engine::DrawCommand plain;
    plain.kind = engine::DrawCommand::Kind::Text;
    plain.text = "HHHH";
    plain.font = engine::Font::Title;
    plain.size = {assets.TextWidth(engine::Font::Title, 120, plain.text), 120};
    plain.color = engine::Color::Rgb(RED);
    engine::DrawCommand outlined = plain;
    outlined.outline = engine::Color::Rgb(BLUE);
    outlined.outlineWidth = 8;
    // Each canvas renders its lines afresh from the fonts that all of them share.
    canvas.Paint({plain});
    OffscreenCanvas withOutline{assets, 576, 1024}, plainAgain{assets, 576, 1024};
    withOutline.Paint({outlined});
    plainAgain.Paint({plain, outlined});
    plainAgain.Paint({plain});
    EXPECT_GT(Count(0, 576, 462, 562, RED), 500);
    EXPECT_EQ(Count(0, 576, 0, 1024, BLUE), 0);
    int outline = 0;
    for (int y = 462; y < 562; ++y)
        for (int x = 0; x < 576; ++x) {
            ASSERT_EQ(ToRgb(plainAgain.PixelAt(x, y)), At(x, y)) << x << ", " << y;
            outline += ToRgb(withOutline.PixelAt(x, y)) == BLUE;
        }
    EXPECT_GT(outline, 500);
}

TEST_F(Offscreen, PaintsAgainOnlyWhatChangedAndEndsAsIfItHadPaintedItAll) {
    engine::DrawCommand text;
    text.kind = engine::DrawCommand::Kind::Text;
    text.text = "HH";
    text.centre = {0, 300};
    text.size = {assets.TextWidth(engine::Font::Body, 60, text.text), 60};
    text.color = engine::Color::Rgb(RED);
    const engine::DrawCommand still = Panel({-200, -400}, {300, 300});
    const engine::DrawList first{still, Panel({0, 0}, {400, 200}), Fill({200, 600}, {100, 100}, engine::WHITE), text};
    engine::DrawCommand moved = Panel({40, 30}, {400, 200});
    moved.color = engine::Color::Rgb(0xFFFFFF, 0.5f);
    engine::DrawCommand turned = Fill({-100, 100}, {300, 40}, engine::Color::Rgb(BLUE));
    turned.rotation = 30;
    text.text = "HHH";
    // A panel moves and fades, the fill goes, a turned bar comes and the text grows.
    const engine::DrawList second{still, moved, turned, text};
    canvas.Paint(first);
    canvas.Paint(second);
    const long long whole = 576LL * 1024;
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_LT(canvas.painter().lastPaintedPixels(), whole / 2);
    OffscreenCanvas fresh(assets, 576, 1024);
    fresh.Paint(second);
    EXPECT_EQ(fresh.painter().lastPaintedPixels(), whole);
    int differing = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 576; ++x)
            differing += ToRgb(canvas.PixelAt(x, y)) != ToRgb(fresh.PixelAt(x, y));
    EXPECT_EQ(differing, 0);
    canvas.Paint(second);
    EXPECT_EQ(canvas.painter().lastPaintedPixels(), 0) << "an unchanged list paints nothing";
}

TEST_F(Offscreen, APictureStretchedFarPastTheWindowShowsItsTexelsWhereTheWholeCopyWouldPutThem) {
    // 128 x 16 pixels of a picture over 2304 x 2048 pixels, far past the window on every side but the right, where
    // the edge of its red quarter falls on the window's middle column: directly, or mirrored, its red then on the
    // right. The window scale halves the picture, so each texel covers 36 pixels, and the colours mix over the three
    // texels about the edge.
    const auto banded = [](float centreX, bool mirrored) {
        engine::DrawCommand command;
        command.image = "banded";
        command.centre = {centreX, 0};
        command.size = {4608, 4096};
        command.flipX = mirrored;
        return command;
    };
    // Left edges at -288 and -1440 pixels, the red quarter's edge 576 and 1728 pixels further.
    for (const auto& [centreX, mirrored] : {std::pair{1152.f, false}, std::pair{-1152.f, true}}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "direct");
        canvas.Paint({banded(centreX, mirrored)});
        const std::uint32_t left = mirrored ? BLUE : RED, right = mirrored ? RED : BLUE;
        for (int y : {0, 512, 1023}) {
            EXPECT_EQ(Count(0, 288 - 60, y, y + 1, left), 288 - 60);
            EXPECT_EQ(Count(288 + 60, 576, y, y + 1, right), 288 - 60);
        }
        // Half and half at the middle column: the edge is where the whole copy has it, to within a pixel.
        const engine::Color edge = canvas.PixelAt(288, 512);
        EXPECT_NEAR(edge.r, 0.5, 0.05);
        EXPECT_NEAR(edge.b, 0.5, 0.05);
    }
    // An upright sprite that reaches two pixels into the window still paints them, and one beside it paints nothing.
    canvas.Paint({Fill({-600, 0}, {56, 100}, engine::Color::Rgb(GREEN)), Panel({700, 0}, {200, 200})});
    EXPECT_EQ(Count(0, 2, 500, 520, GREEN), 40);
    EXPECT_EQ(Count(2, 576, 0, 1024, GREEN), 0);
}

TEST_F(Offscreen, WhatAnOpaquePictureOverTheWholeWindowHidesIsNeitherPaintedNorCountsAsAChange) {
    engine::DrawCommand cover;
    cover.image = "cover";
    cover.size = {1152, 2048};
    const auto frame = [&](engine::Color under, engine::Color coverTint) {
        engine::DrawCommand tinted = cover;
        tinted.color = coverTint;
        return engine::DrawList{Fill({0, 0}, {300, 300}, under), tinted, Fill({0, 600}, {100, 100}, engine::WHITE)};
    };
    canvas.Paint(frame(engine::Color::Rgb(RED), engine::WHITE));
    EXPECT_EQ(At(288, 512), BLUE);
    canvas.Paint(frame(engine::Color::Rgb(GREEN), engine::WHITE));
    EXPECT_EQ(canvas.painter().lastPaintedPixels(), 0) << "a change under the cover paints nothing";
    EXPECT_TRUE(SamePixelsAsAWholePainting(frame(engine::Color::Rgb(GREEN), engine::WHITE)));
    // A cover that lets the table through hides nothing: the change under it is painted, as is its fading.
    const engine::Color seeThrough = engine::Color::Rgb(0xFFFFFF, 0.5f);
    canvas.Paint(frame(engine::Color::Rgb(GREEN), seeThrough));
    canvas.Paint(frame(engine::Color::Rgb(RED), seeThrough));
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_TRUE(SamePixelsAsAWholePainting(frame(engine::Color::Rgb(RED), seeThrough)));
    // Once the cover goes, what lay under it shows.
    const engine::DrawList uncovered{Fill({0, 0}, {300, 300}, engine::Color::Rgb(GREEN))};
    canvas.Paint(uncovered);
    EXPECT_EQ(At(288, 512), GREEN);
    EXPECT_TRUE(SamePixelsAsAWholePainting(uncovered));
}

TEST_F(Offscreen, ASpriteThatCreepsLessThanAPixelPaintsNothingUntilAnEdgeReachesTheNextOne) {
    engine::DrawCommand square;
    square.image = "cover";
    square.size = {100, 100};
    const auto at = [&](float x, float rotation = 0) {
        engine::DrawCommand moved = square;
        moved.centre = {x, 0};
        moved.rotation = rotation;
        return engine::DrawList{Fill({0, 0}, {400, 400}, engine::Color::Rgb(RED)), moved};
    };
    // Its left edge at 263 pixels; half a canvas unit a pixel.
    canvas.Paint(at(0));
    for (const float x : {0.4f, 0.8f}) {
        canvas.Paint(at(x));
        EXPECT_EQ(canvas.painter().lastPaintedPixels(), 0) << x;
        EXPECT_TRUE(SamePixelsAsAWholePainting(at(x))) << x;
    }
    // Each step is small, yet together they reach the next pixel, which is then painted.
    canvas.Paint(at(1.2f));
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_TRUE(SamePixelsAsAWholePainting(at(1.2f)));
    EXPECT_EQ(At(263, 512), RED);
    // A turned sprite is not placed on whole pixels: any move of it is painted.
    canvas.Paint(at(1.2f, 10));
    canvas.Paint(at(1.4f, 10));
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_TRUE(SamePixelsAsAWholePainting(at(1.4f, 10)));
}

TEST_F(Offscreen, APaintingThatChangesNoPixelDoesNothingAndTheNextComparesWithWhatShows) {
    engine::DrawCommand cover;
    cover.image = "cover";
    cover.size = {1152, 2048};
    canvas.Paint({cover});
    ASSERT_EQ(canvas.painter().sprites().loadedCount(), 1u);
    // A panel comes under the cover and another lies off the window: nothing shows, so nothing is read or painted.
    canvas.Paint({Panel({0, 0}, {400, 200}), cover, Panel({2000, 0}, {400, 200})});
    EXPECT_EQ(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_EQ(canvas.painter().sprites().loadedCount(), 1u) << "what the cover hides is not read";
    // A fill over the cover, then one that only gains a command off the window, then its colour changes: each
    // painting compares with what the target shows, and ends as a whole painting would.
    const engine::DrawList filled{cover, Fill({0, 0}, {200, 200}, engine::WHITE)};
    canvas.Paint(filled);
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    canvas.Paint({cover, Fill({0, 0}, {200, 200}, engine::WHITE), Fill({3000, 0}, {200, 200}, engine::WHITE)});
    EXPECT_EQ(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_TRUE(SamePixelsAsAWholePainting(filled));
    const engine::DrawList tinted{cover, Fill({0, 0}, {200, 200}, engine::Color::Rgb(RED))};
    canvas.Paint(tinted);
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_LT(canvas.painter().lastPaintedPixels(), 576LL * 1024 / 4);
    EXPECT_TRUE(SamePixelsAsAWholePainting(tinted));
    EXPECT_EQ(At(288, 512), RED);
}

TEST_F(Offscreen, ChangesFarApartArePaintedEachInItsOwnPart) {
    const engine::DrawCommand middle = Panel({0, 0}, {400, 200});
    const auto corners = [&](engine::Color color) {
        return engine::DrawList{middle, Fill({-500, 950}, {60, 60}, color), Fill({500, -950}, {60, 60}, color)};
    };
    canvas.Paint(corners(engine::WHITE));
    canvas.Paint(corners(engine::Color::Rgb(BLUE)));
    // Two corners of 30 x 30 pixels with their margins, not the rectangle that spans the window between them.
    EXPECT_LT(canvas.painter().lastPaintedPixels(), 4000);
    EXPECT_EQ(At(38, 37), BLUE);
    EXPECT_EQ(At(538, 987), BLUE);
    EXPECT_EQ(At(288, 512), GREEN);
}

TEST_F(Offscreen, ACommandThatComesOrGoesAmongManyPaintsOnlyWhatChangedAroundIt) {
    // Wide bars down the window, a pair of them crossing in the middle: the first and the last change colour as a
    // command comes between them, goes, or the crossing pair swaps.
    const auto bars = [&](engine::Color ends, std::optional<std::size_t> comesAt, bool swapped) {
        engine::DrawList list;
        for (int i = 0; i < 16; ++i)
            list.push_back(Fill({0, -900 + 120 * static_cast<float>(i)}, {1000, 40},
                                i == 0 || i == 15 ? ends : engine::Color::Rgb(0x808080 + 0x080808 * (i % 4))));
        engine::DrawCommand across = Fill({0, 0}, {400, 40}, engine::Color::Rgb(BLUE));
        engine::DrawCommand down = Fill({0, 0}, {40, 400}, engine::Color::Rgb(RED));
        if (swapped) std::swap(across, down);
        list.insert(list.begin() + 8, {across, down});
        if (comesAt)
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(*comesAt), Fill({400, 0}, {60, 60}, engine::WHITE));
        return list;
    };
    const long long whole = 576LL * 1024;
    canvas.Paint(bars(engine::WHITE, std::nullopt, false));
    const struct {
        const char* what;
        engine::DrawList list;
        long long most;
    } steps[] = {
        {"a command comes", bars(engine::Color::Rgb(GREEN), 5, false), whole / 8},
        {"it goes", bars(engine::WHITE, std::nullopt, false), whole / 8},
        {"the crossing pair swaps as one comes", bars(engine::Color::Rgb(GREEN), 12, true), whole / 4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        canvas.Paint(step.list);
        EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
        EXPECT_LT(canvas.painter().lastPaintedPixels(), step.most);
        EXPECT_TRUE(SamePixelsAsAWholePainting(step.list));
    }
    EXPECT_EQ(At(288, 512), BLUE) << "the bar swapped on top";
}

TEST_F(Offscreen, WhatAPaintingLeavesUnpaintedStaysInUseAsIfItWereDrawn) {
    // A table at rest while a small sprite moves a pixel a painting across it: a square at a size of its own, a sliced
    // panel, a line and a haze, none of them painted again, beside one canvas that paints everything every time. Both
    // must keep the same textures, panels and lines through more paintings than any of them lasts undrawn, let go of
    // the same ones, and end on the same pixels.
    engine::DrawCommand text;
    text.kind = engine::DrawCommand::Kind::Text;
    text.text = "HH";
    text.centre = {0, -700};
    text.size = {assets.TextWidth(engine::Font::Body, 60, text.text), 60};
    text.color = engine::Color::Rgb(RED);
    engine::DrawCommand square;
    square.image = "cover";
    square.centre = {-300, 600};
    square.size = {100, 100};
    engine::DrawCommand haze;
    haze.image = "haze";
    haze.centre = {0, -500};
    haze.size = {1152, 1024};
    engine::DrawCommand creeper;
    creeper.image = "banded";
    creeper.size = {60, 20};
    const auto table = [&](int paint) {
        engine::DrawCommand sized = square;
        // Once shown at another size, as in a tween, then at rest again.
        if (paint == 60) sized.size = {120, 120};
        engine::DrawCommand moving = creeper;
        moving.centre = {-300 + 2 * static_cast<float>(paint), 0};
        // At last it goes over everything that rested.
        if (paint == 140) moving.centre = square.centre;
        engine::DrawList list{haze, sized, Panel({300, 600}, {200, 200}), text, moving};
        // A sprite at a size of its own for a few paintings only, whose texture is let go long after.
        if (paint >= 3 && paint < 7) {
            engine::DrawCommand passing = creeper;
            passing.centre = {300, -100};
            passing.size = {90, 30};
            list.push_back(passing);
        }
        return list;
    };
    OffscreenCanvas whole(assets, 576, 1024);
    const auto state = [](const OffscreenCanvas& c) {
        return std::make_tuple(c.painter().sprites().textureBytes(), c.painter().sprites().loadedCount(),
                               c.painter().stretchedPanels(), c.painter().texts().cachedCount());
    };
    long long partly = 0;
    for (int paint = 0; paint <= 140; ++paint) {
        SCOPED_TRACE(paint);
        // The first two paint everything on both, so that the panel is stretched once at rest on both.
        if (paint < 2) canvas.painter().RepaintAll();
        canvas.Paint(table(paint));
        const long long painted = canvas.painter().lastPaintedPixels();
        partly += painted > 0 && painted < 576LL * 1024 / 10;
        whole.painter().RepaintAll();
        whole.Paint(table(paint));
        ASSERT_EQ(state(canvas), state(whole));
    }
    EXPECT_GT(partly, 120) << "most paintings painted the moving sprite's part only";
    EXPECT_EQ(canvas.painter().stretchedPanels(), 1u);
    int differing = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 576; ++x)
            differing += ToRgb(canvas.PixelAt(x, y)) != ToRgb(whole.PixelAt(x, y));
    EXPECT_EQ(differing, 0);
}

TEST_F(Offscreen, ThePartsSaidToBePaintedAgainHoldEveryPixelThatChanged) {
    // What the window hands the screen: outside these parts the screen keeps showing the painting before.
    engine::DrawCommand cover;
    cover.image = "cover";
    cover.size = {1152, 2048};
    engine::DrawCommand text;
    text.kind = engine::DrawCommand::Kind::Text;
    text.text = "HH";
    text.centre = {0, 300};
    text.size = {assets.TextWidth(engine::Font::Body, 60, text.text), 60};
    text.color = engine::Color::Rgb(RED);
    engine::DrawCommand longer = text;
    longer.text = "HHHH";
    engine::DrawCommand turned = Fill({-100, 100}, {300, 40}, engine::Color::Rgb(BLUE));
    turned.rotation = 30;
    engine::DrawCommand faded = Panel({40, 30}, {400, 200});
    faded.color = engine::Color::Rgb(0xFFFFFF, 0.5f);
    const engine::DrawCommand still = Panel({-200, -400}, {300, 300});
    const std::vector<std::pair<const char*, engine::DrawList>> paintings{
        {"first", {still, Panel({0, 0}, {400, 200}), Fill({200, 600}, {100, 100}, engine::WHITE), text}},
        {"moved, faded, turned and grown", {still, faded, turned, longer}},
        {"unchanged", {still, faded, turned, longer}},
        {"far apart",
         {still, faded, turned, longer, Fill({-500, 950}, {60, 60}, engine::WHITE),
          Fill({500, -950}, {60, 60}, engine::WHITE)}},
        {"most of the window", {Fill({0, 0}, {1100, 2000}, engine::Color::Rgb(GREEN)), text}},
        {"covered", {cover}},
        {"under the cover", {Panel({0, 0}, {400, 200}), cover}},
        {"uncovered", {still, text}},
    };
    std::vector<std::uint32_t> before(576 * 1024, 0);
    for (const auto& [name, list] : paintings) {
        SCOPED_TRACE(name);
        canvas.Paint(list);
        const std::vector<SDL_Rect>& areas = canvas.painter().lastPaintedAreas();
        long long pixels = 0;
        for (const SDL_Rect& area : areas) {
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.w <= 576 && area.y + area.h <= 1024);
            pixels += static_cast<long long>(area.w) * area.h;
        }
        EXPECT_EQ(pixels, canvas.painter().lastPaintedPixels());
        int outside = 0;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 576; ++x) {
                const std::uint32_t now = At(x, y);
                const SDL_Point point{x, y};
                if (now != before[y * 576 + x] && std::none_of(areas.begin(), areas.end(), [&](const SDL_Rect& a) {
                        return SDL_PointInRect(&point, &a);
                    }))
                    ++outside;
                before[y * 576 + x] = now;
            }
        EXPECT_EQ(outside, 0);
        // The first painting hands over the whole target, one that changes nothing hands over nothing, and
        // changes far apart are handed over each in its own part.
        const std::string_view said = name;
        if (said == "first" || said == "most of the window") {
            ASSERT_EQ(areas.size(), 1u);
            EXPECT_TRUE(areas[0].x == 0 && areas[0].y == 0 && areas[0].w == 576 && areas[0].h == 1024);
        }
        if (said == "unchanged" || said == "under the cover") {
            EXPECT_TRUE(areas.empty());
        }
        if (said == "far apart") {
            EXPECT_EQ(areas.size(), 2u);
        }
    }
    // A change under a haze over the whole window, across the edge between two of its tiles, is painted again
    // alone, and ends as a whole painting would.
    engine::DrawCommand haze;
    haze.image = "haze";
    haze.size = {1200, 2100};
    const auto hazed = [&](engine::Color color) {
        return engine::DrawList{still, Fill({0, 0}, {100, 100}, color), haze};
    };
    canvas.Paint(hazed(engine::WHITE));
    canvas.Paint(hazed(engine::Color::Rgb(RED)));
    EXPECT_GT(canvas.painter().lastPaintedPixels(), 0);
    EXPECT_LT(canvas.painter().lastPaintedPixels(), 576LL * 1024 / 50);
    EXPECT_TRUE(SamePixelsAsAWholePainting(hazed(engine::Color::Rgb(RED))));
}

/// The colour a canvas shows at a pixel, as 0xAARRGGBB with the alpha opaque.
Uint32 Argb(const OffscreenCanvas& canvas, int x, int y) {
    return 0xFF000000u | ToRgb(canvas.PixelAt(x, y));
}

/// A surface holding what the canvas shows, for SDL to draw on as the painter would.
SurfaceHandle CopyOf(const OffscreenCanvas& canvas, int width, int height) {
    SurfaceHandle copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 pixel = Argb(canvas, x, y);
            SDL_memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch + x * 4, &pixel, sizeof pixel);
        }
    return copy;
}

int Differing(const OffscreenCanvas& canvas, const SDL_Surface& expected) {
    int differing = 0;
    for (int y = 0; y < expected.h; ++y)
        for (int x = 0; x < expected.w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, static_cast<const Uint8*>(expected.pixels) + y * expected.pitch + x * 4, sizeof pixel);
            differing += (pixel | 0xFF000000u) != Argb(canvas, x, y);
        }
    return differing;
}

TEST(OffscreenPixels, ACardWithSoftCornersCopiedAtItsOwnSizeBlendsAsOneCopyWould) {
    // Shown at its window-scale size: transparent corners, a rim that lets half through, and a middle of opaque pixels
    // that all differ.
    testing::TempContent content;
    constexpr int SIDE = 80, RIM = 6, CORNER = 12;
    content.SeeThroughPicture("ui/card.png", SIDE, SIDE, [](int x, int y) {
        const int fromEdgeX = std::min(x, SIDE - 1 - x), fromEdgeY = std::min(y, SIDE - 1 - y);
        if (fromEdgeX + fromEdgeY < CORNER) return 0x00000000u;
        if (fromEdgeX < RIM || fromEdgeY < RIM) return 0x80C02010u;
        return 0xFF000000u | static_cast<std::uint32_t>(x * 3) << 16 | static_cast<std::uint32_t>(y * 3) << 8 | 0x40u;
    });
    content.Picture("backgrounds/stripes.png", 64, 64, [](int x, int) { return x % 2 ? BLUE : 0x30A050u; });
    const BakedAssets assets{content.root()};
    engine::DrawCommand stripes;
    stripes.image = "stripes";
    stripes.size = {1152, 2048};
    const auto cards = [&](float alpha) {
        engine::DrawList list{stripes};
        for (const engine::Vec2 centre : {engine::Vec2{0, 0}, engine::Vec2{-301, 499}}) {
            engine::DrawCommand card;
            card.image = "card";
            card.size = {SIDE, SIDE};
            card.centre = centre;
            card.color = engine::Color::Rgb(0xFFFFFF, alpha);
            list.push_back(card);
        }
        return list;
    };
    // A hair short of opaque rounds to the same alpha byte, yet is copied in one blended piece.
    OffscreenCanvas whole(assets, 576, 1024);
    whole.Paint(cards(0.999f));
    const SurfaceHandle expected = CopyOf(whole, 576, 1024);
    OffscreenCanvas canvas(assets, 576, 1024);
    canvas.Paint({stripes});
    canvas.Paint(cards(1));
    EXPECT_EQ(Differing(canvas, *expected), 0);
}

TEST(OffscreenPixels, APictureOfOneColourStretchedOverTheWindowPaintsAsItsStretchedCopy) {
    // A dim of a few pixels laid over more than the window, faded and tinted as a window's opening does.
    testing::TempContent content;
    content.SeeThroughPicture("ui/dim.png", 16, 16, [](int, int) { return 0x99000000u; });
    content.SeeThroughPicture("ui/haze.png", 16, 16, [](int, int) { return 0x6040A0C0u; });
    content.Picture("backgrounds/stripes.png", 64, 64, [](int x, int y) { return (x + y) % 3 ? BLUE : 0x30A050u; });
    const BakedAssets assets{content.root()};
    constexpr int WIDTH = 576, HEIGHT = 1024;
    engine::DrawCommand stripes;
    stripes.image = "stripes";
    stripes.size = {1152, 2048};
    const struct {
        const char* image;
        Uint32 pixel;
        engine::Vec2 centre, size;
        engine::Color color;
    } cases[] = {
        {"dim", 0x99000000u, {0, 0}, {2048, 2048}, engine::WHITE},
        {"dim", 0x99000000u, {0, 0}, {2048, 2048}, engine::Color::Rgb(0xFFFFFF, 0.37f)},
        {"haze", 0x6040A0C0u, {101, -33}, {301, 517}, engine::Color::Rgb(0x80FF40, 0.8f)},
        {"haze", 0x6040A0C0u, {0, 0}, {2048, 2048}, engine::WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        OffscreenCanvas fresh(assets, WIDTH, HEIGHT);
        fresh.Paint({stripes});
        const SurfaceHandle expected = CopyOf(fresh, WIDTH, HEIGHT);
        // The window-scale picture, stretched by the renderer over the command's whole pixels.
        const RendererHandle renderer(SDL_CreateSoftwareRenderer(expected.get()));
        const SurfaceHandle small(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(small.get(), nullptr, c.pixel);
        const TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), small.get()));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        SDL_SetTextureColorMod(texture.get(), byte(c.color.r), byte(c.color.g), byte(c.color.b));
        SDL_SetTextureAlphaMod(texture.get(), byte(c.color.a));
        const engine::Vec2 centre = fresh.mapping().ToPixel(c.centre);
        const float w = c.size.x / 2, h = c.size.y / 2;
        const float left = std::round(centre.x - w / 2), top = std::round(centre.y - h / 2);
        const SDL_FRect target{left, top, std::round(centre.x + w / 2) - left, std::round(centre.y + h / 2) - top};
        SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &target);
        SDL_RenderFlush(renderer.get());
        engine::DrawCommand dim;
        dim.image = c.image;
        dim.centre = c.centre;
        dim.size = c.size;
        dim.color = c.color;
        // Painted a few times, as a sprite at rest is.
        OffscreenCanvas canvas(assets, WIDTH, HEIGHT);
        for (int paint = 0; paint < 4; ++paint)
            canvas.Paint({stripes, dim});
        EXPECT_EQ(Differing(canvas, *expected), 0);
    }
}

/// The same pixels in both 256-pixel-wide targets: red and green take every byte across a row, blue and alpha a
/// spread of them.
void FillWithEveryByte(SDL_Surface& a, SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Uint32 pixel = static_cast<Uint32>((x ^ (y * 37)) & 0xFF) << 24 | static_cast<Uint32>(x) << 16 |
                                 static_cast<Uint32>(a.w - 1 - x) << 8 | static_cast<Uint32>((x * 7 + y * 29) & 0xFF);
            SDL_memcpy(static_cast<Uint8*>(a.pixels) + y * a.pitch + x * 4, &pixel, 4);
            SDL_memcpy(static_cast<Uint8*>(b.pixels) + y * b.pitch + x * 4, &pixel, 4);
        }
}

TEST(BlendFill, BlendsAsTheSoftwareRenderersFillByteForByte) {
    // Every byte under every alpha, in both layouts a software target comes in; the rectangle leaves a rim alone.
    constexpr int SIDE = 256, ROWS = 12;
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        const SurfaceHandle ours(SDL_CreateRGBSurfaceWithFormat(0, SIDE, ROWS, 32, format));
        const SurfaceHandle sdls(SDL_CreateRGBSurfaceWithFormat(0, SIDE, ROWS, 32, format));
        const RendererHandle renderer(SDL_CreateSoftwareRenderer(sdls.get()));
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        const SDL_Rect rect{1, 2, SIDE - 3, ROWS - 5};
        int differing = 0;
        for (int alpha = 0; alpha <= SDL_ALPHA_OPAQUE; ++alpha)
            for (const SDL_Color colour : {SDL_Color{0, 0, 0, 0}, SDL_Color{255, 255, 255, 0}, SDL_Color{62, 42, 30, 0},
                                           SDL_Color{1, 128, 254, 0}}) {
                FillWithEveryByte(*ours, *sdls);
                const SDL_Color faded{colour.r, colour.g, colour.b, static_cast<Uint8>(alpha)};
                ASSERT_TRUE(BlendFill(*ours, rect, faded));
                SDL_SetRenderDrawColor(renderer.get(), faded.r, faded.g, faded.b, faded.a);
                SDL_RenderFillRect(renderer.get(), &rect);
                SDL_RenderFlush(renderer.get());
                differing += SDL_memcmp(ours->pixels, sdls->pixels, static_cast<std::size_t>(ROWS) * ours->pitch) != 0;
            }
        EXPECT_EQ(differing, 0) << SDL_GetPixelFormatName(format);
        // Past the target's edges it blends only what lies inside.
        EXPECT_TRUE(BlendFill(*ours, {-10, ROWS - 4, 40, 40}, {9, 9, 9, 9}));
    }
    const SurfaceHandle other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(BlendFill(*other, {0, 0, 4, 4}, {9, 9, 9, 9}));
}

TEST(BlendCopy, BlendsAsTheSoftwareRenderersCopyOfOneColourByteForByte) {
    // Every byte under every alpha that lets the target show through, in both layouts, against the renderer's own copy
    // of a picture of that colour; the rectangle leaves a rim alone and ends past a block of pixels.
    constexpr int SIDE = 256, ROWS = 6;
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        const SurfaceHandle ours(SDL_CreateRGBSurfaceWithFormat(0, SIDE, ROWS, 32, format));
        const SurfaceHandle sdls(SDL_CreateRGBSurfaceWithFormat(0, SIDE, ROWS, 32, format));
        const RendererHandle renderer(SDL_CreateSoftwareRenderer(sdls.get()));
        const SDL_Rect rect{1, 2, SIDE - 6, ROWS - 3};
        const SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
        int differing = 0;
        for (int alpha = 0; alpha < SDL_ALPHA_OPAQUE; ++alpha)
            for (const SDL_Color colour : {SDL_Color{0, 0, 0, 0}, SDL_Color{255, 255, 255, 0}, SDL_Color{62, 42, 30, 0},
                                           SDL_Color{1, 128, 254, 0}}) {
                FillWithEveryByte(*ours, *sdls);
                const SDL_Color seeThrough{colour.r, colour.g, colour.b, static_cast<Uint8>(alpha)};
                ASSERT_TRUE(BlendCopy(*ours, rect, seeThrough));
                SDL_FillRect(picture.get(), nullptr,
                             SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, seeThrough.a));
                const TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &rect);
                SDL_RenderFlush(renderer.get());
                differing += SDL_memcmp(ours->pixels, sdls->pixels, static_cast<std::size_t>(ROWS) * ours->pitch) != 0;
            }
        EXPECT_EQ(differing, 0) << SDL_GetPixelFormatName(format);
        EXPECT_TRUE(BlendCopy(*ours, {-10, ROWS - 4, 40, 40}, {9, 9, 9, 9}));
    }
    const SurfaceHandle other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(BlendCopy(*other, {0, 0, 4, 4}, {9, 9, 9, 9}));
}

TEST(OffscreenPixels, ASlicedPanelAtRestPaintsAsItsPiecesStretchedOneByOne) {
    // A frame whose every texel differs, soft and see-through at its rim and in its middle, over stripes: any stretch
    // or blend that differs from the pieces' own shows.
    testing::TempContent content;
    constexpr int WIDTH = 576, HEIGHT = 1024, SIDE = 48;
    content.SeeThroughPicture("ui/frame.png", SIDE, SIDE, [](int x, int y) {
        const auto alpha = static_cast<std::uint32_t>(std::min({x, y, SIDE - 1 - x, SIDE - 1 - y, 8}) * 31 + 7);
        return alpha << 24 | static_cast<std::uint32_t>(x * 5) << 16 | static_cast<std::uint32_t>(y * 5) << 8 |
               static_cast<std::uint32_t>((x * y) % 251);
    });
    content.File("art/slices.toml", "frame = [10, 7, 13, 9]\n");
    content.SeeThroughPicture("ui/dim.png", 16, 16, [](int, int) { return 0x99000000u; });
    constexpr int TILE = 240;
    content.Picture("backgrounds/stripes.png", TILE, TILE,
                    [](int x, int y) { return (x + 2 * y) % 5 ? BLUE : 0x30A050u; });
    const BakedAssets assets{content.root()};
    // Stripes at their own size under all of it, which every painting copies as they are.
    engine::DrawList stripes;
    for (int row = -2; row < 2; ++row)
        for (int column = -3; column < 3; ++column) {
            engine::DrawCommand tile;
            tile.image = "stripes";
            tile.size = {TILE, TILE};
            constexpr float HALF = TILE / 2.f;
            tile.centre = {static_cast<float>(column * TILE) + HALF, static_cast<float>(row * TILE) + HALF};
            stripes.push_back(tile);
        }
    const auto over = [&](std::initializer_list<engine::DrawCommand> commands) {
        engine::DrawList list = stripes;
        list.insert(list.end(), commands);
        return list;
    };
    engine::DrawCommand under;
    under.kind = engine::DrawCommand::Kind::Fill;
    under.size = {150, 90};
    engine::DrawCommand panel;
    panel.image = "frame";
    panel.size = {701, 433};
    panel.centre = {13, -21};
    panel.border = {31, 27, 36, 23};
    // Each step paints again under the panel or changes it; the panel is painted in every one.
    const struct Step {
        const char* what;
        engine::Vec2 centre, size;
        engine::Color color;
        bool kept;  // drawn from its stretched copy
    } steps[] = {
        {"first drawn", {13, -21}, {701, 433}, engine::WHITE, false},
        {"at rest", {13, -21}, {701, 433}, engine::WHITE, true},
        {"at rest, cut by what changes under it", {13, -21}, {701, 433}, engine::WHITE, true},
        {"tinted", {13, -21}, {701, 433}, engine::Color::Rgb(0xC08040), true},
        {"faded", {13, -21}, {701, 433}, engine::Color::Rgb(0xFFFFFF, 0.55f), true},
        {"moved by whole pixels", {-7, 41}, {701, 433}, engine::Color::Rgb(0xFFFFFF, 0.55f), true},
        {"grown", {-7, 41}, {745, 460}, engine::WHITE, false},
        {"grown, at rest", {-7, 41}, {745, 460}, engine::WHITE, true},
    };
    OffscreenCanvas canvas(assets, WIDTH, HEIGHT);
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        under.color = engine::Color::Rgb(step % 2 ? 0xE0E0E0 : 0x202020);
        under.centre = s.centre;
        panel.centre = s.centre;
        panel.size = s.size;
        panel.color = s.color;
        // A window over a faded dim, as the table's windows open; what changes under both is painted again in parts.
        engine::DrawCommand dim;
        dim.image = "dim";
        dim.size = {2048, 2048};
        dim.color = engine::Color::Rgb(0xFFFFFF, 0.4f);
        const engine::DrawList list = over({under, dim, panel});
        canvas.Paint(list);
        ++step;
        EXPECT_EQ(canvas.painter().stretchedPanels(), s.kept ? 1u : 0u);
        OffscreenCanvas fresh(assets, WIDTH, HEIGHT);
        fresh.Paint(list);
        EXPECT_EQ(fresh.painter().stretchedPanels(), 0u);
        EXPECT_EQ(Differing(canvas, *CopyOf(fresh, WIDTH, HEIGHT)), 0);
    }
    // Turned, the panel is stretched piece by piece; once it has gone, its copy goes too.
    engine::DrawCommand turned = panel;
    turned.rotation = 5;
    const auto repainted = [&](const engine::DrawCommand& drawn) {
        // A change under it has it painted again.
        for (const std::uint32_t colour : {0x102030u, 0x405060u}) {
            under.color = engine::Color::Rgb(colour);
            canvas.Paint(over({under, drawn}));
        }
        return canvas.painter().stretchedPanels();
    };
    EXPECT_EQ(repainted(turned), 0u);
    EXPECT_EQ(repainted(panel), 1u);
    canvas.Paint(stripes);
    EXPECT_EQ(canvas.painter().stretchedPanels(), 0u);
}

TEST_F(Offscreen, SavesTheFrameAsAnOpaquePng) {
    // A dim laid over the frame blends to a colour a hair short of opaque; the picture keeps the colour, as the
    // window shows it, and none of the coverage.
    canvas.Paint({Panel({0, 0}, {400, 200}), Fill({0, 0}, {1152, 2048}, engine::Color::Rgb(0x000000, 0.6f))});
    const auto file = content.root() / "shot.png";
    canvas.SavePng(file);
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 576);
    EXPECT_EQ(shot->h, 1024);
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(shot->format->format));
    SDL_FreeSurface(shot);
    EXPECT_THROW(canvas.SavePng(content.root() / "no" / "such" / "folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace platform::desktop
