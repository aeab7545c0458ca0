#include "platform/desktop/sprite_textures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "temp_content.h"

namespace platform::desktop {
namespace {

struct Pictures : testing::TempContent {
    Pictures() {
        Picture("backgrounds/sky.png", 64, 64, testing::Framed(64, 64, 2));
        Picture("ui/dot.png", 8, 8, testing::Framed(8, 8, 1));
    }
};

class Textures : public ::testing::Test {
  protected:
    Pictures content;
    BakedAssets assets{content.root()};
    SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    SpriteTextures textures{*renderer, assets};
};

TEST_F(Textures, ABackgroundIsLetGoAfterAWhileUndrawnAndASpriteStays) {
    ASSERT_TRUE(textures.AtWindowScale("sky", 1));
    ASSERT_TRUE(textures.AtWindowScale("dot", 1));
    textures.EndPaint(1000);
    for (const std::uint64_t later : {2000, 8000})
        textures.EndPaint(later);
    EXPECT_EQ(textures.loadedCount(), 2u);
    textures.EndPaint(9500);
    EXPECT_EQ(textures.loadedCount(), 1u);
    // Shown again, it comes back.
    EXPECT_EQ(textures.AtWindowScale("sky", 1)->width, 64);
    textures.EndPaint(9600);
    EXPECT_EQ(textures.loadedCount(), 2u);
}

TEST_F(Textures, ABackgroundIsReadAgainForAnotherSizeAfterItsPixelsWereLetGo) {
    ASSERT_EQ(textures.AtWindowScale("sky", 0.5f)->width, 32);
    int width = 0;
    for (int paint = 0; paint < 3; ++paint) {
        width = textures.AtSize("sky", 0.5f, 48, 48)->width;
        textures.EndPaint(0);
    }
    EXPECT_EQ(width, 48);
    // A new window scale makes the window-scale picture again.
    EXPECT_EQ(textures.AtWindowScale("sky", 0.25f)->width, 16);
}

TEST_F(Textures, ASizeIsScaledOnceWhenItStaysAndLeftToTheRendererInATween) {
    EXPECT_EQ(textures.AtWindowScale("dot", 0.5f)->width, 4);
    // Mid-tween every paint asks for another size: the window-scale picture is stretched instead.
    for (int size = 10; size < 20; ++size) {
        EXPECT_EQ(textures.AtSize("dot", 0.5f, size, size)->width, 4) << size;
        textures.EndPaint(0);
    }
    // A size that holds for a few paints gets its own picture.
    int width = 0;
    for (int paint = 0; paint < 3; ++paint) {
        width = textures.AtSize("dot", 0.5f, 30, 30)->width;
        textures.EndPaint(0);
    }
    EXPECT_EQ(width, 30);
    // Within a pixel of the window scale, the window-scale picture serves.
    EXPECT_EQ(textures.AtSize("dot", 0.5f, 5, 4)->width, 4);
    EXPECT_FALSE(textures.AtWindowScale("nothing", 1));
}

TEST_F(Textures, APictureStretchedFarPastItsOwnPixelsIsLeftToTheRenderer) {
    // A backdrop of a few pixels laid over 2048 x 2048: a texture of that size would add nothing but 16 MiB.
    for (int paint = 0; paint < 5; ++paint) {
        EXPECT_EQ(textures.AtSize("dot", 0.5f, 2048, 2048)->width, 4) << paint;
        textures.EndPaint(0);
    }
}

TEST(TextureBudget, LetsGoOfTheLeastRecentlyPaintedFirstAndNeverOfWhatThisPaintUses) {
    testing::TempContent content;
    for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png"})
        content.Picture(name, 64, 64, testing::Framed(64, 64, 2));
    const BakedAssets assets{content.root()};
    const SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    constexpr std::size_t ONE = 64 * 64 * 4;
    // Room for two of the three.
    SpriteTextures textures(*renderer, assets, 2 * ONE + ONE / 2);
    ASSERT_TRUE(textures.AtWindowScale("a", 1));
    textures.EndPaint(0);
    ASSERT_TRUE(textures.AtWindowScale("b", 1));
    textures.EndPaint(0);
    // All three in one paint: none goes while it is in use, however far past the budget.
    SDL_Texture* a = textures.AtWindowScale("a", 1)->texture;
    SDL_Texture* b = textures.AtWindowScale("b", 1)->texture;
    ASSERT_TRUE(textures.AtWindowScale("c", 1));
    EXPECT_EQ(textures.textureBytes(), 3 * ONE);
    EXPECT_EQ(textures.AtWindowScale("a", 1)->texture, a);
    EXPECT_EQ(textures.AtWindowScale("b", 1)->texture, b);
    textures.EndPaint(0);
    EXPECT_EQ(textures.textureBytes(), 3 * ONE);
    // Once they rest, what was painted least recently goes: b and c are kept, a is made again when shown.
    ASSERT_TRUE(textures.AtWindowScale("b", 1));
    ASSERT_TRUE(textures.AtWindowScale("c", 1));
    textures.EndPaint(0);
    ASSERT_TRUE(textures.AtWindowScale("c", 1));
    textures.EndPaint(0);
    EXPECT_EQ(textures.textureBytes(), 2 * ONE);
    // Making a new one makes room first: b, painted before c, goes.
    ASSERT_TRUE(textures.AtWindowScale("a", 1));
    textures.EndPaint(0);
    EXPECT_EQ(textures.textureBytes(), 2 * ONE);
    // A size of its own counts as well: a quarter of the picture, it fits beside c and a.
    for (int paint = 0; paint < 3; ++paint) {
        EXPECT_EQ(textures.AtSize("a", 1, 32, 32)->width, paint < 2 ? 64 : 32);
        textures.EndPaint(0);
    }
    EXPECT_EQ(textures.textureBytes(), 2 * ONE + ONE / 4);
}

TEST(TextureBudget, WhatIsHeldIsKeptInUseUntilAnythingIsLetGo) {
    testing::TempContent content;
    for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png"})
        content.Picture(name, 64, 64, testing::Framed(64, 64, 2));
    const BakedAssets assets{content.root()};
    const SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    constexpr std::size_t ONE = 64 * 64 * 4;
    SpriteTextures textures(*renderer, assets, 2 * ONE + ONE / 2);
    SpriteTextures::Held a, b;
    SDL_Texture* made = textures.AtWindowScale("a", 1, &a)->texture;
    ASSERT_TRUE(textures.AtWindowScale("b", 1, &b));
    textures.EndPaint(0);
    // Kept in use without being asked for, a is painted as recently as b, which is left resting: c's room comes of b.
    EXPECT_TRUE(textures.KeepInUse(a));
    textures.EndPaint(0);
    EXPECT_TRUE(textures.Holds(b));
    EXPECT_TRUE(textures.KeepInUse(a));
    ASSERT_TRUE(textures.AtWindowScale("c", 1));
    textures.EndPaint(0);
    EXPECT_EQ(textures.textureBytes(), 2 * ONE);
    // Once anything went, nothing held holds, and what was kept is asked for again: the same texture.
    EXPECT_FALSE(textures.Holds(a));
    EXPECT_FALSE(textures.KeepInUse(a));
    EXPECT_FALSE(textures.KeepInUse(b));
    EXPECT_EQ(textures.AtWindowScale("a", 1, &a)->texture, made);
    EXPECT_TRUE(textures.Holds(a));
    // A size still being asked for holds nothing until it is made.
    for (int paint = 0; paint < 3; ++paint) {
        SpriteTextures::Held sized;
        ASSERT_TRUE(textures.AtSize("c", 1, 32, 32, &sized));
        EXPECT_EQ(textures.Holds(sized), paint == 2) << paint;
        textures.EndPaint(0);
    }
    textures.Clear();
    EXPECT_FALSE(textures.Holds(a));
}

TEST(TextureBudget, ThePaintersOtherTexturesShareIt) {
    testing::TempContent content;
    for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png"})
        content.Picture(name, 64, 64, testing::Framed(64, 64, 2));
    const BakedAssets assets{content.root()};
    const SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    constexpr std::size_t ONE = 64 * 64 * 4;
    SpriteTextures textures(*renderer, assets, 2 * ONE + ONE / 2);
    ASSERT_TRUE(textures.AtWindowScale("a", 1));
    textures.EndPaint(0);
    ASSERT_TRUE(textures.AtWindowScale("b", 1));
    // Another texture of this paint's size: a, painted before, goes; b, in this paint, stays.
    textures.ShareBudget(ONE);
    EXPECT_EQ(textures.textureBytes(), ONE);
    textures.EndPaint(0);
    // A new picture makes room beside the shared bytes too: b goes for c.
    ASSERT_TRUE(textures.AtWindowScale("c", 1));
    EXPECT_EQ(textures.textureBytes(), ONE);
    textures.EndPaint(0);
    // Shared bytes let go leave room again.
    textures.ShareBudget(0);
    EXPECT_NE(textures.AtWindowScale("b", 1)->texture, nullptr);
    EXPECT_EQ(textures.textureBytes(), 2 * ONE);
}

/// The pixels of a renderer's target after the picture is copied to its top left at the window scale.
std::vector<std::uint32_t> Copied(SpriteTextures& textures, SDL_Renderer& renderer, SDL_Surface& target, float scale) {
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    const auto picture = textures.AtWindowScale("sky", scale);
    if (!picture) return {};
    const SDL_Rect at{0, 0, picture->width, picture->height};
    SDL_RenderCopy(&renderer, picture->texture, nullptr, &at);
    const auto* pixels = static_cast<const std::uint32_t*>(target.pixels);
    return {pixels, pixels + static_cast<std::ptrdiff_t>(target.h) * target.pitch / 4};
}

TEST_F(Textures, APictureDecodedAheadGivesTheTextureThatReadingItWhenPaintedGives) {
    const std::vector<std::uint32_t> read = Copied(textures, *renderer, *target, 0.5f);
    ASSERT_FALSE(read.empty());
    // Scaled ahead at the scale then asked for, and at another one, which the first painting scales again.
    for (const float aheadScale : {0.5f, 0.75f}) {
        SCOPED_TRACE(aheadScale);
        SurfaceHandle otherTarget{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
        RendererHandle otherRenderer{SDL_CreateSoftwareRenderer(otherTarget.get())};
        SpriteTextures ahead{*otherRenderer, assets};
        DecodedPicture decoded = DecodePicture(assets, "sky");
        ASSERT_TRUE(decoded.source);
        EXPECT_TRUE(decoded.opaque);
        ScaleToWindow(assets, decoded, aheadScale);
        ASSERT_TRUE(decoded.scaled);
        EXPECT_EQ(decoded.scaled->w, aheadScale == 0.5f ? 32 : 48);
        ahead.Adopt(std::move(decoded));
        EXPECT_EQ(Copied(ahead, *otherRenderer, *otherTarget, 0.5f), read);
    }
    // What cannot be decoded is left for the painting to report.
    const DecodedPicture unknown = DecodePicture(assets, "nothing");
    EXPECT_FALSE(unknown.source);
}

TEST(DecodingAheadBound, WhatItLeavesOutIsDecodedAheadOnceTexturesMadeHaveLetGoOfTheirPixels) {
    // Each square holds 1.4 MiB decoded, so that three do not fit the bound; the wide one alone does not, and is
    // decoded on a thread of its own, counted apart from the bound.
    testing::TempContent content;
    for (const char* name : {"a", "b", "c"})
        content.Picture(std::string("ui/") + name + ".png", 600, 600, testing::Framed(600, 600, 20));
    content.Picture("ui/wide.png", 1100, 1000, testing::Framed(1100, 1000, 20));
    const BakedAssets assets{content.root()};
    SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    SpriteTextures textures{*renderer, assets};
    const std::vector<PictureUse> uses{
        {"a", false, 600, 600}, {"b", false, 600, 600}, {"c", false, 600, 600}, {"wide", false, 1100, 1000}};
    textures.DecodeAhead(uses, 1);
    EXPECT_EQ(textures.heldAhead(), 3u);
    EXPECT_FALSE(textures.LeftOutAhead("a"));
    EXPECT_TRUE(textures.LeftOutAhead("c"));
    // Not left out, it is not decoded again.
    EXPECT_FALSE(textures.LeftOutAhead("wide"));
    // Nothing was let go yet: with no room made, what was left out is read as it is drawn.
    textures.DecodeAhead(std::span(uses).subspan(2), 1);
    EXPECT_EQ(textures.heldAhead(), 3u);
    EXPECT_FALSE(textures.LeftOutAhead("c"));
    // The first texture made lets go of its pixels, and the next round takes what was left out, once.
    ASSERT_TRUE(textures.AtWindowScale("a", 1));
    EXPECT_EQ(textures.heldAhead(), 2u);
    textures.DecodeAhead(std::span(uses).subspan(2), 1);
    EXPECT_EQ(textures.heldAhead(), 3u);
    EXPECT_FALSE(textures.LeftOutAhead("c"));
    textures.DecodeAhead(std::span(uses).subspan(1), 1);
    EXPECT_EQ(textures.heldAhead(), 3u);
    ASSERT_TRUE(textures.AtWindowScale("b", 1));
    ASSERT_TRUE(textures.AtWindowScale("c", 1));
    EXPECT_EQ(textures.heldAhead(), 1u);
    ASSERT_TRUE(textures.AtWindowScale("wide", 1));
    EXPECT_EQ(textures.heldAhead(), 0u);
    textures.LetGoAhead();
    EXPECT_FALSE(textures.LeftOutAhead("c"));
}

TEST(DecodedAhead, OnePictureLargerThanTheBoundIsDecodedBesideTheOthersAfterRoomIsMadeForIt) {
    testing::TempContent content;
    // More pixels than may be held ahead, as the map's picture.
    constexpr int LARGE_SIDE = 1100;
    content.Picture("places/large.png", LARGE_SIDE, LARGE_SIDE, testing::Framed(LARGE_SIDE, LARGE_SIDE, 3));
    for (const char* name : {"ui/a.png", "ui/b.png"})
        content.Picture(name, 64, 64, testing::Framed(64, 64, 2));
    const BakedAssets assets{content.root()};
    constexpr std::size_t ONE = 64 * 64 * 4, LARGE = std::size_t{LARGE_SIDE} * LARGE_SIDE * 4;
    ASSERT_GT(LARGE, SpriteTextures::MOST_AHEAD_BYTES);
    const SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, LARGE_SIDE, LARGE_SIDE, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    // Room for the large one and one more.
    SpriteTextures textures(*renderer, assets, LARGE + ONE + ONE / 2);
    ASSERT_TRUE(textures.AtWindowScale("b", 1));
    textures.EndPaint(0);
    SDL_Texture* a = textures.AtWindowScale("a", 1)->texture;
    textures.EndPaint(0);
    ASSERT_EQ(textures.textureBytes(), 2 * ONE);
    // A painting of the large picture and of a: room is made before the decoding, and b, which it does not draw, goes.
    const std::vector<PictureUse> painted{{"large", false, LARGE_SIDE, LARGE_SIDE}, {"a", false, 64, 64}};
    textures.DecodeAhead(painted, 1);
    EXPECT_EQ(textures.heldAhead(), 1u);
    EXPECT_EQ(textures.textureBytes(), ONE);
    const auto large = textures.AtWindowScale("large", 1);
    ASSERT_TRUE(large);
    EXPECT_EQ(textures.AtWindowScale("a", 1)->texture, a);
    EXPECT_EQ(textures.heldAhead(), 0u);
    textures.LetGoAhead();
    textures.EndPaint(0);
    EXPECT_EQ(textures.textureBytes(), LARGE + ONE);
    // Its texture holds what the picture read as it is drawn gives.
    const SurfaceHandle otherTarget{
        SDL_CreateRGBSurfaceWithFormat(0, LARGE_SIDE, LARGE_SIDE, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle otherRenderer{SDL_CreateSoftwareRenderer(otherTarget.get())};
    SpriteTextures oneByOne(*otherRenderer, assets);
    const auto read = oneByOne.AtWindowScale("large", 1);
    ASSERT_TRUE(read);
    const SDL_Rect whole{0, 0, LARGE_SIDE, LARGE_SIDE};
    SDL_RenderCopy(renderer.get(), large->texture, nullptr, &whole);
    SDL_RenderCopy(otherRenderer.get(), read->texture, nullptr, &whole);
    EXPECT_EQ(SDL_memcmp(target->pixels, otherTarget->pixels, static_cast<std::size_t>(target->pitch) * LARGE_SIDE), 0);
    // Two such pictures in one painting: the second is left to be read as it is drawn.
    content.Picture("places/larger.png", LARGE_SIDE, LARGE_SIDE, testing::Framed(LARGE_SIDE, LARGE_SIDE, 4));
    const BakedAssets more{content.root()};
    SpriteTextures two(*renderer, more);
    const std::vector<PictureUse> both{{"large", false, LARGE_SIDE, LARGE_SIDE},
                                       {"larger", false, LARGE_SIDE, LARGE_SIDE}};
    two.DecodeAhead(both, 1);
    EXPECT_EQ(two.heldAhead(), 1u);
    // A painting that ends before drawing it lets go of it as of any picture read ahead and not drawn.
    two.LetGoAhead();
    EXPECT_EQ(two.heldAhead(), 0u);
    EXPECT_EQ(two.loadedCount(), 0u);
    // Textures that go while it is still being decoded wait for it.
    SpriteTextures going(*renderer, more);
    going.DecodeAhead(both, 1);
}

/// The whole picture framed in red and its half bake framed in blue, so that a texture's pixels tell which it was
/// made of; the panel is sliced, 8 pixels of the whole one all round. They are larger than the pictures that are
/// read whole at once, to be known as of one colour or not.
struct Bakes : testing::TempContent {
    Bakes() {
        const auto framed = [](int size, int border, std::uint32_t frame) {
            return [=](int x, int y) { return testing::Framed(size, size, border)(x, y) == testing::RED ? frame : 0; };
        };
        Picture("ui/panel.png", 80, 80, framed(80, 8, testing::RED));
        Picture("ui/panel.half.png", 40, 40, framed(40, 4, testing::BLUE));
        Picture("ui/knot.png", 81, 81, framed(81, 8, testing::RED));
        Picture("ui/knot.half.png", 41, 41, framed(41, 4, testing::BLUE));
        Picture("ui/lone.png", 80, 80, framed(80, 8, testing::RED));
        // Left from an older bake at another size: not taken for the half.
        Picture("ui/stale.png", 80, 80, framed(80, 8, testing::RED));
        Picture("ui/stale.half.png", 20, 20, framed(20, 4, testing::BLUE));
        File("art/slices.toml", "panel = [8, 8, 8, 8]\n");
    }
};

/// The texture's pixels, as 0xRRGGBB from the top left, copied to the top left of its renderer's target.
std::vector<std::uint32_t> Pixels(SDL_Renderer& renderer, const SDL_Surface& target, const ScaledPicture& picture) {
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, picture.width, picture.height};
    SDL_RenderCopy(&renderer, picture.texture, nullptr, &at);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t pixel = 0;
            SDL_memcpy(&pixel, static_cast<const Uint8*>(target.pixels) + y * target.pitch + x * 4, sizeof pixel);
            pixels.push_back(pixel & 0xFFFFFFu);
        }
    return pixels;
}

TEST(BakedHalves, ATextureIsMadeOfTheHalfPictureOnlyWhereItIsLargeEnough) {
    const Bakes content;
    const BakedAssets assets{content.root()};
    const SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    const struct {
        const char* name;
        float scale;
        int size;
        std::uint32_t frame;
    } cases[] = {
        {"panel", 0.5f, 40, testing::BLUE},  // exactly the half: taken as it is
        {"panel", 0.25f, 20, testing::BLUE},
        {"panel", 41.f / 80, 41, testing::RED},  // a pixel past the half: the whole one, never grown
        {"knot", 0.5f, 41, testing::BLUE},       // an odd size, its half rounded up
        {"knot", 42.f / 81, 42, testing::RED},
        {"lone", 0.25f, 20, testing::RED},   // no half baked
        {"stale", 0.25f, 20, testing::RED},  // a half of the wrong size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << c.size);
        SpriteTextures textures{*renderer, assets};
        // Asked first whether it is opaque, it is read from the bake that its window-scale texture needs.
        EXPECT_TRUE(textures.Opaque(c.name, c.scale));
        const auto picture = textures.AtWindowScale(c.name, c.scale);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, c.size);
        EXPECT_EQ(Pixels(*renderer, *target, *picture).front(), c.frame);
        // A size of its own is made of the bake that it needs, whatever the window-scale one was made of.
        for (int paint = 0; paint < 3; ++paint) {
            EXPECT_TRUE(textures.AtSize(c.name, c.scale, 50, 50));
            textures.EndPaint(0);
        }
        EXPECT_EQ(Pixels(*renderer, *target, *textures.AtSize(c.name, c.scale, 50, 50)).front(), testing::RED);
    }
}

TEST(BakedHalves, ASlicedHalfPictureIsCutWhereTheWholeOneWouldBe) {
    const Bakes content;
    const BakedAssets assets{content.root()};
    const SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    SpriteTextures textures{*renderer, assets};
    // At a quarter the 8-pixel border of the whole picture is 2 pixels wide, and the half one's 4 pixels make
    // them: each slice scaled on its own leaves no blue in the middle and no middle in the border.
    const auto picture = textures.AtWindowScale("panel", 0.25f);
    ASSERT_TRUE(picture);
    const std::vector<std::uint32_t> pixels = Pixels(*renderer, *target, *picture);
    ASSERT_EQ(pixels.size(), 20u * 20u);
    for (int x = 0; x < 20; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixels[static_cast<std::size_t>(10 * 20 + x)], x < 2 || x >= 18 ? testing::BLUE : 0u);
    }
}

TEST(BakedHalves, PicturesReadAheadTakeTheHalfForAHalfWindowAndTheWholeForALargerOne) {
    const Bakes content;
    const BakedAssets assets{content.root()};
    DecodedPicture decoded = DecodePicture(assets, "panel");
    ASSERT_TRUE(decoded.source);
    EXPECT_EQ(decoded.source->w, 40);
    ScaleToWindow(assets, decoded, 0.5f);
    // Already at the window's size: nothing to scale.
    EXPECT_FALSE(decoded.scaled);
    ScaleToWindow(assets, decoded, 0.75f);
    ASSERT_TRUE(decoded.scaled);
    EXPECT_EQ(decoded.scaled->w, 60);
    EXPECT_EQ(decoded.source->w, 80);
    // The missing half, or one of the wrong size, leaves the whole one.
    EXPECT_EQ(DecodePicture(assets, "lone").source->w, 80);
    EXPECT_EQ(DecodePicture(assets, "stale").source->w, 80);
}

/// Pictures of a few bands of rows each, in every layout a file is read in, with every pixel its own colour so that a
/// row out of place shows.
struct Layouts : testing::TempContent {
    static constexpr int WIDTH = 200, HEIGHT = 300;
    static std::uint32_t Paint(int x, int y) {
        return static_cast<std::uint32_t>((x * 7 + y) & 0xFF) << 16 | static_cast<std::uint32_t>(y & 0xFF) << 8 |
               static_cast<std::uint32_t>((x + y * 3) & 0xFF);
    }
    Layouts() {
        // Opaque in RGB bytes, as a background without alpha is baked, and opaque and see-through with alpha.
        SurfaceHandle rgb{SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 24, SDL_PIXELFORMAT_RGB24)};
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                auto* pixel = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
                const std::uint32_t colour = Paint(x, y);
                pixel[0] = static_cast<Uint8>(colour >> 16);
                pixel[1] = static_cast<Uint8>(colour >> 8);
                pixel[2] = static_cast<Uint8>(colour);
            }
        std::filesystem::create_directories(root() / "art" / "backgrounds");
        EXPECT_EQ(IMG_SavePNG(rgb.get(), (root() / "art" / "backgrounds" / "plain.png").c_str()), 0) << IMG_GetError();
        Picture("backgrounds/full.png", WIDTH, HEIGHT, Paint);
        SeeThroughPicture("backgrounds/veiled.png", WIDTH, HEIGHT,
                          [](int x, int y) { return (x < 8 ? 0x80000000u : 0xFF000000u) | Paint(x, y); });
    }
};

TEST(TextureLayouts, ATextureHoldsThePixelsOfItsFileWhateverLayoutTheFileIsReadIn) {
    const Layouts content;
    const BakedAssets assets{content.root()};
    const SurfaceHandle target{
        SDL_CreateRGBSurfaceWithFormat(0, Layouts::WIDTH, Layouts::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)};
    const RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    SpriteTextures textures{*renderer, assets};
    for (const char* name : {"plain", "full", "veiled"}) {
        SCOPED_TRACE(name);
        const std::string file = (content.root() / "art" / "backgrounds" / name).string() + ".png";
        const SurfaceHandle read{IMG_Load(file.c_str())};
        ASSERT_TRUE(read);
        const TextureHandle whole{SDL_CreateTextureFromSurface(renderer.get(), read.get())};
        const auto expected = Pixels(*renderer, *target, {whole.get(), Layouts::WIDTH, Layouts::HEIGHT});
        EXPECT_EQ(expected[static_cast<std::size_t>(Layouts::WIDTH * 250 + 120)], Layouts::Paint(120, 250));
        const auto made = textures.AtWindowScale(name, 1);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->opaque, std::string_view(name) != "veiled");
        EXPECT_EQ(Pixels(*renderer, *target, *made), expected);
    }
}

}  // namespace
}  // namespace platform::desktop
