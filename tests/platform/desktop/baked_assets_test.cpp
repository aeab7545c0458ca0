/*
 * Builds small content folders on disk, loads them as the game does and checks what can then be
 * looked up. Pictures are found by the stem of their file name, with borders from the slice file
 * and, where one lies beside them, a half-size version. Text is split into runs by the face that
 * has the glyphs, and the widths are measured over those runs. Each test makes its content before
 * the assets, because the folder is read when the assets are constructed; a picture that comes
 * later has to be added by a call.
 */
#include "platform/desktop/baked_assets.h"

#include <gmock/gmock.h>

#include "temp_content.h"

namespace platform::desktop {
namespace {

using testing::TempContent;

TEST(BakedAssets, IndexesEveryPictureByStemWithItsSizeAndSlices) {
    TempContent content;
    content.Picture("ui/panel.png", 40, 30, testing::Framed(40, 30, 4));
    content.Picture("backgrounds/meadow.png", 12, 20, testing::Framed(12, 20, 1));
    // The order is left, bottom, right, top, the same as in the border compared below.
    content.File("art/slices.toml", "panel = [4, 5, 6, 7]\n");
    const BakedAssets assets(content.root());

    const auto panel = assets.Sprite("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->size, (engine::Vec2{40, 30}));
    EXPECT_EQ(panel->border, (engine::Border{4, 5, 6, 7}));
    // The mark does not come from the size: the meadow picture has fewer pixels than the panel,
    // yet it is the large one.
    EXPECT_FALSE(assets.Image("panel")->large);
    EXPECT_TRUE(assets.Sprite("meadow")->border.IsZero());
    EXPECT_TRUE(assets.Image("meadow")->large);
    EXPECT_FALSE(assets.Sprite("missing"));
}

TEST(BakedAssets, AHalfPictureBelongsToTheWholeOneBesideItAndServesSizesUpToItsOwn) {
    TempContent content;
    content.Picture("ui/even.png", 64, 40, testing::Framed(64, 40, 4));
    content.Picture("ui/even.half.png", 32, 20, testing::Framed(32, 20, 2));
    content.Picture("ui/odd.png", 65, 33, testing::Framed(65, 33, 4));
    // Halves of odd sizes round up: 65 x 33 gives 33 x 17.
    content.Picture("ui/odd.half.png", 33, 17, testing::Framed(33, 17, 2));
    content.Picture("ui/alone.png", 64, 40, testing::Framed(64, 40, 4));
    // Beside another picture of the stem, it is not this one's.
    content.Picture("ui/elsewhere.png", 64, 40, testing::Framed(64, 40, 4));
    content.Picture("other/elsewhere.half.png", 32, 20, testing::Framed(32, 20, 2));
    content.Picture("ui/orphan.half.png", 32, 20, testing::Framed(32, 20, 2));
    // Eight files are on disk, but only even, odd, alone and elsewhere count as pictures.
    BakedAssets assets(content.root());

    // Half pictures are no sprites of their own.
    EXPECT_EQ(assets.imageCount(), 4u);
    // A half without its whole picture is left out altogether, and no half can be asked for by its
    // longer name.
    EXPECT_FALSE(assets.Image("orphan"));
    EXPECT_FALSE(assets.Image("even.half"));
    EXPECT_TRUE(assets.Image("elsewhere")->half.empty());
    EXPECT_EQ(assets.Image("odd")->HalfWidth(), 33);
    EXPECT_EQ(assets.Image("odd")->HalfHeight(), 17);
    // A downloaded picture has one size only.
    content.Picture("downloaded/face.png", 64, 40, testing::Framed(64, 40, 4));
    // An ASSERT, because the cases below use the added picture without checking that it exists.
    ASSERT_TRUE(assets.AddImage("face", content.root() / "art" / "downloaded" / "face.png"));

    // Both sides must fit. The half of even is 32 x 20, so 32 x 20 and 1 x 1 are served, while 33
    // x 20 and 32 x 21 need the whole picture. Pictures without a half refuse even 16 x 10.
    const struct {
        const char* name;
        int width, height;
        bool half;
    } cases[] = {
        {"even", 32, 20, true},  {"even", 16, 10, true},   {"even", 1, 1, true},    {"even", 33, 20, false},
        {"even", 32, 21, false}, {"even", 64, 40, false},  {"odd", 33, 17, true},   {"odd", 34, 17, false},
        {"odd", 33, 18, false},  {"alone", 16, 10, false}, {"face", 16, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.width << " x " << c.height);
        EXPECT_EQ(assets.Image(c.name)->HalfServes(c.width, c.height), c.half);
    }
}

TEST(BakedAssets, ABadSliceNamesTheFileTheLineAndTheProblemAndChangesNothing) {
    // In the third case the left and right borders add up to 60 on a picture 40 wide. The last one
    // is not valid TOML, so only the file name at the start of the message is fixed.
    const struct {
        const char* slices;
        const char* expected;
    } cases[] = {
        {"panel = [1, 2, 3]\n", "slices.toml:1: panel should be [left, bottom, right, top]"},
        {"# a comment\npanel = [1, 2, -3, 4]\n", "slices.toml:2: panel should hold four sizes of zero or more"},
        {"panel = [30, 0, 30, 0]\n", "slices.toml:1: panel is wider or taller than its picture"},
        {"panel = [\n", "slices.toml:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slices);
        // New content for each case, so one bad slice file cannot affect the next.
        TempContent content;
        content.Picture("panel.png", 40, 30, testing::Framed(40, 30, 4));
        content.File("art/slices.toml", c.slices);
        try {
            const BakedAssets assets(content.root());
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.expected));
        }
    }
}

TEST(BakedAssets, TextWidthGrowsWithTheSizeAndCoversFallbackGlyphs) {
    TempContent content;
    const BakedAssets assets(content.root());
    const float small = assets.TextWidth(engine::Font::Body, 20, "Play"),
                big = assets.TextWidth(engine::Font::Body, 40, "Play");
    // Rules out a width of zero, which would also pass the doubling check that follows.
    EXPECT_GT(small, 20);
    EXPECT_FLOAT_EQ(big, 2 * small);
    // The same text at the same size differs in width, so each font is measured with its own face.
    EXPECT_NE(assets.TextWidth(engine::Font::Title, 40, "Play"), big);
    EXPECT_FLOAT_EQ(assets.LineHeight(engine::Font::Body, 40), 2 * assets.LineHeight(engine::Font::Body, 20));
    // The body face lacks the middle glyphs, so the fallback face draws and measures them.
    EXPECT_THAT(
        assets.fonts().Runs(engine::Font::Body, "(ﾟ︵ﾟ)"),
        ::testing::ElementsAre(TextRun{Face::Body, "("}, TextRun{Face::Fallback, "ﾟ︵ﾟ"}, TextRun{Face::Body, ")"}));
    // The margin of 30 shows that the middle glyphs are really measured, not counted as nothing.
    EXPECT_GT(assets.TextWidth(engine::Font::Body, 40, "(ﾟ︵ﾟ)"), assets.TextWidth(engine::Font::Body, 40, "()") + 30);
}

TEST(FontRuns, GlyphsTheMainFaceLacksGoToTheFallbackInRuns) {
    // Stands in for the main face's glyph table, so the splitting is tested without a font file.
    const auto ascii = [](char32_t code) { return code < 0x80; };
    EXPECT_THAT(
        SplitRuns("(ﾟ︵ﾟ) ok", Face::Body, ascii),
        ::testing::ElementsAre(TextRun{Face::Body, "("}, TextRun{Face::Fallback, "ﾟ︵ﾟ"}, TextRun{Face::Body, ") ok"}));
    // A face that has all the glyphs gives a single run, whatever the script.
    EXPECT_THAT(SplitRuns("Привет", Face::Title, [](char32_t) { return true; }),
                ::testing::ElementsAre(TextRun{Face::Title, "Привет"}));
    // A stray byte stays in the main face instead of being lost.
    EXPECT_THAT(SplitRuns("a\xFF", Face::Body, ascii), ::testing::ElementsAre(TextRun{Face::Body, "a\xFF"}));
    // Empty text gives no runs at all, not one empty run.
    EXPECT_TRUE(SplitRuns("", Face::Body, ascii).empty());
}

TEST(FontFiles, TheThemeNamesTheFontsAndRelativePathsStartAtItsFolder) {
    TempContent content;
    // One relative path, one absolute path and no fallback entry, to cover the three ways a font
    // is settled.
    content.File("art/theme.toml", "[fonts]\ntitle = \"fonts/t.ttf\"\nbody = \"/abs/b.ttf\"\n");
    const FontFiles files = FontFiles::FromTheme(content.root() / "art" / "theme.toml");
    EXPECT_EQ(files.title, content.root() / "art" / "fonts" / "t.ttf");
    EXPECT_EQ(files.body, "/abs/b.ttf");
    // A font that the theme leaves out keeps its default.
    EXPECT_EQ(files.fallback, FontFiles{}.fallback);
    // A value of the wrong type is an error; it does not quietly fall back to the default.
    content.File("art/theme.toml", "[fonts]\ntitle = 3\n");
    EXPECT_THROW(FontFiles::FromTheme(content.root() / "art" / "theme.toml"), std::runtime_error);
}

}  // namespace
}  // namespace platform::desktop
