/*
 * Checks the draw commands that sprites and pictures leave in a scene's draw list. Each test puts
 * one drawn object into a scene whose sizes and borders come from a small atlas, runs a frame and
 * compares the single command found there. The expected numbers are canvas units, so the scales,
 * turns and alphas of the parents are already worked into them.
 */
#include <gmock/gmock.h>

#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

/// Sprites of the sizes and borders that the tests name.
class Atlas : public PlainAssets {
  public:
    std::optional<SpriteInfo> Sprite(std::string_view name) const override {
        if (name == "panel") return SpriteInfo{{200, 100}, {10, 12, 14, 16}};
        if (name == "photo") return SpriteInfo{{400, 300}, {}};
        return PlainAssets::Sprite(name);
    }
};

class Sprites : public WidgetTest {
  protected:
    // Must stay above own: members are built in the order they are declared, and own takes the
    // atlas in its initialiser.
    Atlas atlas;
    Scene own{atlas};
    // Runs a frame first, so changes made since the last call show. The reference points into the
    // draw list, so a test that reads several fields keeps a copy.
    const DrawCommand& Only() {
        own.Frame(FRAME);
        EXPECT_EQ(own.drawList().size(), 1u);
        return own.drawList().front();
    }
};

TEST_F(Sprites, TakeTheirSizeFromTheAtlasAndTheirPlaceAlphaAndTurnFromTheObject) {
    Object& parent = own.Create("Window");
    parent.SetAlpha(0.5f);
    parent.SetLocalScale(2);
    parent.SetLocalRotation(90);
    Object& badge = parent.AddChild("Badge");
    badge.SetLocalPosition({10, 0, 0});
    Sprite& sprite = badge.Add<Sprite>("photo");
    sprite.color = Color::Rgb(0xF6C445, 0.5f);
    const DrawCommand command = Only();
    EXPECT_EQ(command.image, "photo");
    EXPECT_EQ(command.size, (Vec2{800, 600}));
    // The badge's x of 10 is doubled by the parent's scale and turned by 90 degrees to (0, 20);
    // the turn rounds, hence the tolerance.
    EXPECT_NEAR(command.centre.x, 0, 1e-4);
    EXPECT_NEAR(command.centre.y, 20, 1e-4);
    EXPECT_EQ(command.rotation, 90);
    EXPECT_FLOAT_EQ(command.color.a, 0.25f);
    EXPECT_TRUE(command.border.IsZero());
}

TEST_F(Sprites, SlicedOnesCarryTheirBordersAndFilledOnesAreCutFromTheRight) {
    Object& bar = own.Create("Bar");
    bar.SetLocalScale(2);
    Sprite& sprite = bar.Add<Sprite>("panel", Vec2{400, 50});
    sprite.type = SpriteType::Sliced;
    sprite.fillAmount = 0.25f;
    const DrawCommand command = Only();
    EXPECT_EQ(command.size, (Vec2{800, 100}));
    EXPECT_EQ(command.border, (Border{20, 24, 28, 32}));
    ASSERT_TRUE(command.clipped);
    // The drawn width of 800 runs from -400 to 400. A quarter of it is 200, kept at the left end.
    EXPECT_FLOAT_EQ(command.clip.x, -400);
    EXPECT_FLOAT_EQ(command.clip.width, 200);
}

TEST_F(Sprites, ARenamedSpriteTakesTheNewPicturesSizeAndBorders) {
    Sprite& sprite = own.Create("Frame").Add<Sprite>("panel");
    sprite.type = SpriteType::Sliced;
    EXPECT_EQ(Only().size, (Vec2{200, 100}));
    // Add was given no size, so the size has to follow the name at the next frame.
    sprite.name = "photo";
    EXPECT_EQ(Only().size, (Vec2{400, 300}));
    EXPECT_TRUE(Only().border.IsZero());
    sprite.name = "panel";
    EXPECT_EQ(Only().border, (Border{10, 12, 14, 16}));
    EXPECT_EQ(sprite.DrawnSize(), (Vec2{200, 100}));
}

TEST_F(Sprites, ACoverPictureFillsTheWholeViewKeepingItsShape) {
    own.SetView(Rect::Around({}, {1600, 2048}));
    own.Create("Background").Add<Picture>("photo", true);
    const DrawCommand command = Only();
    // 400 x 300 must reach 2048 high, so it is 2730.7 wide and overhangs the 1600 of the view.
    EXPECT_FLOAT_EQ(command.size.y, 2048);
    EXPECT_FLOAT_EQ(command.size.x, 2048 * 4.f / 3);
}

}  // namespace
}  // namespace engine::testing
