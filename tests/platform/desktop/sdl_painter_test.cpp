#include "platform/desktop/sdl_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "temp_content.h"

namespace platform::desktop {
namespace {

using testing::BLUE, testing::GREEN, testing::RED;

/// Pictures of every kind a painting reads: a background and cards with half bakes that differ from the whole
/// pictures, so that a size made of the wrong bake shows; small icons, read whole; a sliced panel; a dim of one
/// colour; a broken file, and a half bake that cannot be read.
struct ManyPictures : testing::TempContent {
    static constexpr int CARDS = 6, ICONS = 6;
    ManyPictures() {
        Picture("backgrounds/table.png", 64, 64, [](int x, int y) { return (x * 7 + y * 3) % 5 ? 0x206030u : BLUE; });
        Picture("backgrounds/table.half.png", 32, 32, [](int x, int) { return x % 2 ? RED : GREEN; });
        for (int i = 0; i < CARDS; ++i) {
            const auto card = "ui/card" + std::to_string(i);
            SeeThroughPicture(card + ".png", 80, 112, [i](int x, int y) {
                return (x + y) % 9 == 0 ? 0x00000000u
                                        : 0xFF000000u | static_cast<std::uint32_t>(x * 3 + i * 20) << 16 |
                                              static_cast<std::uint32_t>(y * 2) << 8;
            });
            Picture(card + ".half.png", 40, 56, [i](int x, int y) { return (x * y + i) % 3 ? RED : 0x808000u; });
        }
        for (int i = 0; i < ICONS; ++i) {
            const auto icon = "ui/icon" + std::to_string(i);
            SeeThroughPicture(icon + ".png", 24, 24, [i](int x, int y) {
                return static_cast<std::uint32_t>(0x40 + x * 8) << 24 | static_cast<std::uint32_t>(i * 30 + y) << 8;
            });
            Picture(icon + ".half.png", 12, 12, [](int, int) { return GREEN; });
        }
        Picture("ui/panel.png", 60, 60, testing::Framed(60, 60, 12));
        File("art/slices.toml", "panel = [12, 12, 12, 12]\n");
        SeeThroughPicture("ui/dim.png", 16, 16, [](int, int) { return 0x99000000u; });
        // Its size can be read, and nothing after it.
        Picture("ui/broken.png", 50, 50, testing::Framed(50, 50, 5));
        std::filesystem::resize_file(root() / "art/ui/broken.png", 40);
        Picture("ui/badhalf.png", 100, 100, testing::Framed(100, 100, 10));
        File("art/ui/badhalf.half.png", "nor this");
        // Read whole and halved, it holds nearly all that may be decoded ahead of one painting.
        Picture("backgrounds/large.png", 800, 1000,
                [](int x, int y) { return (x / 10 + y / 10) % 2 ? RED : 0x30A050u; });
    }
};

engine::DrawCommand Sprite(const std::string& image, engine::Vec2 centre, engine::Vec2 size) {
    engine::DrawCommand command;
    command.image = image;
    command.centre = centre;
    command.size = size;
    return command;
}

/// A table: the background over the window, the cards at their window scale and at two sizes they rest at (three of
/// each, so that the sizes are made in the painting), the icons likewise, a panel, a dim, and pictures that cannot be
/// drawn, and text. `shift` moves the cards and changes the text, so that each painting paints.
engine::DrawList Table(float shift) {
    engine::DrawList list{Sprite("table", {0, 0}, {1152, 2048})};
    for (int i = 0; i < ManyPictures::CARDS; ++i) {
        const std::string card = "card" + std::to_string(i);
        const float x = -450 + 150 * static_cast<float>(i) + shift;
        list.push_back(Sprite(card, {x, 700}, {80, 112}));
        for (int copy = 0; copy < 3; ++copy) {
            list.push_back(Sprite(card, {x, 400 - 150 * static_cast<float>(copy)}, {104, 146}));
            list.push_back(Sprite(card, {x, -200 - 120 * static_cast<float>(copy)}, {70, 98}));
        }
    }
    for (int i = 0; i < ManyPictures::ICONS; ++i) {
        const std::string icon = "icon" + std::to_string(i);
        const float x = -450 + 150 * static_cast<float>(i);
        list.push_back(Sprite(icon, {x, -700}, {24, 24}));
        for (int copy = 0; copy < 3; ++copy) {
            list.push_back(Sprite(icon, {x - 40, -800 - 60 * static_cast<float>(copy)}, {48, 48}));
            list.push_back(Sprite(icon, {x + 40, -800 - 60 * static_cast<float>(copy)}, {20, 20}));
        }
    }
    engine::DrawCommand panel = Sprite("panel", {0, 900}, {500, 160});
    panel.border = {12, 12, 12, 12};
    list.push_back(panel);
    engine::DrawCommand dim = Sprite("dim", {0, 0}, {1400, 2400});
    dim.color = engine::Color::Rgb(0xFFFFFF, 0.5f);
    list.push_back(dim);
    for (const char* unreadable : {"broken", "nothing", "badhalf"})
        list.push_back(Sprite(unreadable, {300, -300}, {100, 100}));
    // Lines of text over it all, rendered while the pictures decode.
    for (int i = 0; i < 3; ++i) {
        engine::DrawCommand text;
        text.kind = engine::DrawCommand::Kind::Text;
        text.text = "Level " + std::to_string(i + static_cast<int>(shift));
        text.font = engine::Font::Title;
        text.centre = {0, 600 - 100 * static_cast<float>(i)};
        text.size = {300, 60};
        text.color = engine::Color::Rgb(0xF0E0C0);
        text.outline = engine::Color::Rgb(0x402010, i == 1 ? 0.f : 1.f);
        text.outlineWidth = 4;
        list.push_back(text);
    }
    return list;
}

/// A painter on a software renderer over a picture of the phone's window.
struct Painting {
    explicit Painting(const BakedAssets& assets, int threads) : painter(*renderer, assets) {
        painter.SetDecodingThreads(threads);
    }
    void Paint(const engine::DrawList& list) {
        painter.Paint(list, mapping);
        SDL_RenderFlush(renderer.get());
    }
    /// The pixels that differ from another painting's.
    int Differing(const Painting& other) const {
        int differing = 0;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) {
                const auto at = [&](const SDL_Surface& surface) {
                    Uint32 pixel = 0;
                    SDL_memcpy(&pixel, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4,
                               sizeof pixel);
                    return pixel;
                };
                differing += at(*target) != at(*other.target);
            }
        return differing;
    }

    CanvasMapping mapping{576, 1024};
    SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 576, 1024, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    SdlPainter painter;
};

TEST(DecodingAhead, APaintingOfManyNewPicturesPaintsAsOneThatDecodesThemOneByOne) {
    const ManyPictures content;
    const BakedAssets assets(content.root());
    std::vector<std::string> warnings;
    const int handler = engine::Log::AddHandler([&](engine::LogType type, std::string_view text) {
        if (type == engine::LogType::Warning) warnings.emplace_back(text);
    });
    Painting ahead(assets, SpriteTextures::DECODING_THREADS);
    Painting oneByOne(assets, 0);
    std::vector<std::string> aheadWarnings;
    // The background's own size is made at its third painting, the cards' and icons' in the first.
    for (int painting = 0; painting < 4; ++painting) {
        const engine::DrawList list = Table(static_cast<float>(painting) * 3);
        warnings.clear();
        ahead.Paint(list);
        aheadWarnings = warnings;
        warnings.clear();
        oneByOne.Paint(list);
        EXPECT_EQ(ahead.Differing(oneByOne), 0) << painting;
        // Each broken picture is told of once, in its first painting, as it is when decoded as it is drawn.
        std::sort(aheadWarnings.begin(), aheadWarnings.end());
        std::sort(warnings.begin(), warnings.end());
        EXPECT_EQ(aheadWarnings, warnings) << painting;
        if (painting == 0) {
            EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                    [](const std::string& w) { return w.find("broken.png") != std::string::npos; }),
                      1);
            EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                    [](const std::string& w) { return w.find("nothing") != std::string::npos; }),
                      1);
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
        // What was decoded ahead went into textures, or was let go, in the painting.
        EXPECT_EQ(ahead.painter.sprites().heldAhead(), 0u) << painting;
    }
    EXPECT_EQ(ahead.painter.sprites().loadedCount(), oneByOne.painter.sprites().loadedCount());
    EXPECT_EQ(ahead.painter.sprites().textureBytes(), oneByOne.painter.sprites().textureBytes());
    engine::Log::RemoveHandler(handler);
}

TEST(DecodingAhead, PicturesPastTheBoundAreDecodedAheadOnceThoseDrawnBeforeThemMadeRoom) {
    const ManyPictures content;
    const BakedAssets assets(content.root());
    Painting ahead(assets, SpriteTextures::DECODING_THREADS);
    Painting oneByOne(assets, 0);
    for (int painting = 0; painting < 4; ++painting) {
        // The large picture over the background leaves no room for the cards after it, nor at first for itself
        // once the background is made at its own size.
        engine::DrawList list = Table(static_cast<float>(painting) * 3);
        list.insert(list.begin() + 1, Sprite("large", {0, 0}, {800, 1000}));
        list.insert(list.end() - 3, Sprite("large", {100, 100}, {800, 1000}));
        ahead.Paint(list);
        oneByOne.Paint(list);
        EXPECT_EQ(ahead.Differing(oneByOne), 0) << painting;
        EXPECT_EQ(ahead.painter.sprites().heldAhead(), 0u) << painting;
    }
    EXPECT_EQ(ahead.painter.sprites().loadedCount(), oneByOne.painter.sprites().loadedCount());
    EXPECT_EQ(ahead.painter.sprites().textureBytes(), oneByOne.painter.sprites().textureBytes());
}

TEST(DecodingAhead, WhatAPaintingThatPaintsNothingDecodedIsLetGo) {
    const ManyPictures content;
    const BakedAssets assets(content.root());
    Painting ahead(assets, SpriteTextures::DECODING_THREADS);
    const engine::DrawList list{Sprite("table", {0, 0}, {1152, 2048})};
    ahead.Paint(list);
    // New pictures under the opaque background change no pixel: the painting ends before drawing them.
    engine::DrawList hidden{Sprite("card0", {0, 0}, {80, 112}), Sprite("icon0", {0, 0}, {48, 48})};
    hidden.insert(hidden.end(), list.begin(), list.end());
    EXPECT_FALSE(ahead.painter.Paint(hidden, ahead.mapping));
    EXPECT_EQ(ahead.painter.sprites().heldAhead(), 0u);
    EXPECT_EQ(ahead.painter.sprites().loadedCount(), 1u);
}

}  // namespace
}  // namespace platform::desktop
