#include "platform/desktop/pictures_ahead.h"

#include <gtest/gtest.h>

#include "temp_content.h"

namespace platform::desktop {
namespace {

struct Pictures : testing::TempContent {
    Pictures() {
        Picture("backgrounds/sky.png", 64, 64, testing::Framed(64, 64, 2));
        Picture("ui/dot.png", 8, 8, testing::Framed(8, 8, 1));
    }
};

TEST(PicturesAhead, GivesEachPictureScaledToTheWindowInTheOrderAsked) {
    const Pictures content;
    const BakedAssets assets(content.root());
    PicturesAhead ahead(assets, {"dot", "nothing", "sky"});
    const std::vector<DecodedPicture> pictures = ahead.Take(0.5f);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].name, "dot");
    ASSERT_TRUE(pictures[0].scaled);
    EXPECT_EQ(pictures[0].scaled->w, 4);
    // One that cannot be read comes without pixels, for its painting to report.
    EXPECT_FALSE(pictures[1].source);
    EXPECT_FALSE(pictures[1].scaled);
    ASSERT_TRUE(pictures[2].scaled);
    EXPECT_EQ(pictures[2].scaled->h, 32);
}

TEST(PicturesAhead, LetsItsThreadsEndWhenNoWindowCame) {
    const Pictures content;
    const BakedAssets assets(content.root());
    // A start that fails before its window opens leaves the pictures untaken: their threads must not wait for a
    // window's scale for ever.
    { const PicturesAhead ahead(assets, {"sky", "dot"}); }
    SUCCEED();
}

}  // namespace
}  // namespace platform::desktop
