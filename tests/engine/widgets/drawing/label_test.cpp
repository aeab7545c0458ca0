/*
 * Lays text out in boxes and checks the resulting draw commands: line breaks, font size,
 * alignment, effects and the text that a key stands for. Labels are changed through plain fields
 * and nothing is called afterwards, so each test runs a frame before it looks at the draw list. In
 * a text command size.y is the font size and size.x the measured width, which lets the tests work
 * out edges from the centre. The keyed tests fill the shared Localization with their own terms
 * first.
 */
#include <gmock/gmock.h>

#include "engine/localization/localization.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Labels = WidgetTest;

// Puts the separator between lines and none before the first. An empty separator rebuilds a word
// that was broken between letters.
std::string Joined(const std::vector<std::string>& lines, const char* separator) {
    std::string all;
    for (const auto& line : lines)
        all += (all.empty() ? "" : separator) + line;
    return all;
}

TEST_F(Labels, WrapAndShrinkNeverOverflowTheirBox) {
    const struct {
        const char* text;
        // A maxHeight of 0 sets no limit, so such a label wraps into as many lines as it needs and
        // keeps its font size.
        float maxWidth, maxHeight;
        bool wrap;
        bool shrinks;
        const char* rejoinWith;  // how the lines add up to the text again; null when lines were dropped
    } cases[] = {
        {"Collect every card on the table before the stock runs out", 300, 0, true, false, " "},
        {"Соберите все карты со стола, пока не кончилась колода", 300, 0, true, false, " "},
        {"Соберите все карты со стола, пока не кончилась колода", 300, 100, true, true, " "},
        {"Превосходноооооооооооооо", 100, 0, true, false, ""},  // too long a word breaks between letters
        {"Продолжить игру", 200, 60, false, true, " "},
        {"Far too much text for a box this small, however small the font", 100, 3, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Object& object = scene.Create("Caption");
        Label& label = object.Add<Label>(c.text, 40);
        label.maxWidth = c.maxWidth;
        label.maxHeight = c.maxHeight;
        label.wrap = c.wrap;
        Frames(1);
        const auto lines = Drawn(DrawCommand::Kind::Text);
        // Each label starts at 40, so anything smaller means that it was shrunk to fit.
        EXPECT_EQ(label.Layout().fontSize < 40, c.shrinks);
        for (const auto& line : lines) {
            EXPECT_LE(line.size.x, c.maxWidth + 1e-3f) << line.text;
            // Measuring the line again at its final font size catches a width left over from
            // before the shrinking.
            EXPECT_FLOAT_EQ(line.size.x, assets.TextWidth(Font::Body, line.size.y, line.text));
            if (c.maxHeight > 0) {
                // The box is centred on the object, which stands at the origin, so the outer edge
                // of a line may be at most half the height away from 0.
                EXPECT_LE(std::abs(line.centre.y) + line.size.y / 2, c.maxHeight / 2 + 1e-3f);
            }
        }
        if (c.maxHeight > 0) {
            EXPECT_LE(label.Size().y, c.maxHeight);
        }
        // Lines may be dropped only where the table says null; elsewhere the drawn lines must give
        // back the whole text.
        if (c.rejoinWith) {
            EXPECT_EQ(Joined(Texts(), c.rejoinWith), c.text);
        }
        // Drawn() and Texts() look at the whole scene, so this caption has to be gone before the
        // next case.
        object.Destroy();
        Frames(1);
    }
}

TEST_F(Labels, ShrinkOnlyAsFarAsNeededAndAlignWithinTheirWidth) {
    Object& object = scene.Create("Title");
    Label& label = object.Add<Label>("Level 12", 40);
    label.maxWidth = 400;
    label.alignment = Alignment::Left;
    Frames(1);
    ASSERT_EQ(Drawn(DrawCommand::Kind::Text).size(), 1u);
    DrawCommand line = Drawn(DrawCommand::Kind::Text)[0];
    EXPECT_EQ(line.size.y, 40);  // it fitted, so it kept its size
    // The 400 wide box reaches from -200 to 200, and the text begins at its left edge although it
    // is narrower.
    EXPECT_FLOAT_EQ(line.centre.x - line.size.x / 2, -200);

    label.text = "Уровень 12 из 50";  // 16 letters of 20 units make 320 wide at 40
    label.maxWidth = 160;
    label.wrap = false;
    label.alignment = Alignment::Right;
    Frames(1);
    line = Drawn(DrawCommand::Kind::Text)[0];
    // Without wrapping, 320 has to fit into 160, which halves the font size from 40 to 20. The
    // right edge of the box is then at 80.
    EXPECT_EQ(line.size.y, 20);
    EXPECT_FLOAT_EQ(line.centre.x + line.size.x / 2, 80);
}

TEST_F(Labels, AnOutlineTravelsWithTheTextAndAShadowIsDrawnBeneathIt) {
    Object& object = scene.Create("Score");
    object.SetAlpha(0.5f);
    Label& label = object.Add<Label>("120", 40);
    label.effect = TextEffect::Shadow;
    label.effectWidth = 4;
    Frames(1);
    auto lines = Drawn(DrawCommand::Kind::Text);
    // A shadow is a second text command. It comes first and therefore lies beneath, moved right
    // and down by the effect width.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, BLACK.WithAlpha(0.5f));
    EXPECT_EQ(lines[0].centre, (Vec2{4, -4}));
    EXPECT_EQ(lines[1].color, WHITE.WithAlpha(0.5f));

    label.effect = TextEffect::Outline;
    Frames(1);
    lines = Drawn(DrawCommand::Kind::Text);
    // An outline is carried in the fields of the one text command, so nothing extra is drawn. Like
    // the shadow's colour, it takes on the object's alpha.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].outlineWidth, 4);
    EXPECT_EQ(lines[0].outline, BLACK.WithAlpha(0.5f));
}

TEST_F(Labels, AKeyedLabelFollowsTheInterfaceLanguage) {
    Localization& texts = Localization::Instance();
    texts.AddLanguage("English", {{"Menu/Play", "Play"}});
    texts.AddLanguage("Russian", {{"Menu/Play", "Играть"}});
    Object& button = scene.Create("PlayButton");
    Label& label = button.Add<Label>();
    label.key = "Menu/Play";
    Frames(1);
    EXPECT_THAT(Texts(), ElementsAre("Play"));
    texts.SetLanguage("Russian");
    Frames(1);
    // Nobody touched the label itself, yet the language switch has to mark the drawing as changed.
    EXPECT_TRUE(scene.drawChanged());
    EXPECT_THAT(Texts(), ElementsAre("Играть"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Labels, ShowWhatTheirTextOrKeyNowSaysAfterEachChange) {
    Localization::Instance().AddLanguage("English", {{"Menu/Play", "Play"}});
    // Both captions are too long for the inline buffer of common std::string implementations, so
    // their characters lie on the heap. A label that compared or kept a bare view of the old text
    // would be caught out by the assignment below.
    Label& label = scene.Create("Caption").Add<Label>("a caption longer than a short string");
    Frames(1);
    EXPECT_THAT(Texts(), ElementsAre("a caption longer than a short string"));
    label.text = "another caption, as long as the first";
    Frames(1);
    EXPECT_THAT(Texts(), ElementsAre("another caption, as long as the first"));
    label.key = "Menu/Play";
    Frames(1);
    EXPECT_THAT(Texts(), ElementsAre("Play"));
    // While the key was set it took precedence over the text without overwriting it, so clearing
    // it brings the second caption back.
    label.key.clear();
    Frames(1);
    EXPECT_THAT(Texts(), ElementsAre("another caption, as long as the first"));
    // The word is the one the key gave earlier, now at another size, so a layout remembered for it
    // at the old size must not be shown again.
    label.text = "Play";
    label.fontSize = 20;
    Frames(1);
    EXPECT_THAT(Texts(), ElementsAre("Play"));
    EXPECT_EQ(Drawn(DrawCommand::Kind::Text).front().size.y, 20);
}

TEST_F(Labels, AMissingTermShowsItsKeyAndWarnsOnce) {
    Localization::Instance().AddLanguage("English", {});
    Label& label = scene.Create("Caption").Add<Label>();
    label.key = "Store/Nowhere";
    // Three frames look up the same missing key, and still one warning is expected.
    Frames(3);
    EXPECT_THAT(Texts(), ElementsAre("Store/Nowhere"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("Store/Nowhere"));
}

}  // namespace
}  // namespace engine::testing
