#include "platform/desktop/sprite_textures.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform::desktop
