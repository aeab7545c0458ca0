/*
 * Follows a PNG's bytes from DownloadedPictures, which returns a name for them, through
 * BakedAssets, which finds the sprite by that name, to a canvas that draws it. Bytes that are no
 * PNG must get an empty name.
 */
#include "platform/desktop/downloaded_pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/desktop/offscreen_canvas.h"
#include "temp_content.h"

namespace platform::desktop::testing {
namespace {

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads up to the end of the file; one that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DownloadedPictures, AreDrawnByTheNameTheyGetAndRefuseWhatIsNoPng) {
    TempContent content;
    content.Picture("source.png", 20, 10, [](int, int) { return BLUE; });
    BakedAssets assets(content.root());
    DownloadedPictures pictures(assets);
    const auto png = Bytes(content.root() / "art" / "source.png");

    const std::string name = pictures.Add(png);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(pictures.Add(png), name);  // the same photo is kept once
    ASSERT_TRUE(assets.Sprite(name));
    EXPECT_EQ(assets.Sprite(name)->size.x, 20);

    const std::vector<std::uint8_t> page{'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_EQ(pictures.Add(page), "");

    OffscreenCanvas canvas(assets, 100, 100);
    engine::DrawCommand photo;
    photo.image = name;
    photo.centre = {};
    photo.size = {1152, 2048};
    canvas.Paint({photo});
    // Compared with limits and not exactly, so small rounding in scaling and blending does not
    // matter, while an unpainted or wrongly coloured middle fails.
    const engine::Color middle = canvas.PixelAt(50, 50);
    EXPECT_GT(middle.b, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
}

}  // namespace
}  // namespace platform::desktop::testing
