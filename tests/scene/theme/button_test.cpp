// The theme's buttons: the label rides on the face as it sinks, greys with the button, and no button is too
// narrow for a finger.
#include "scene/theme/button.h"

#include <gmock/gmock.h>

#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/widget_fixture.h"
#include "scene/theme/theme.h"

namespace scene::theme {
namespace {

// Shows two themed buttons in a window, drives them by pointer or through isEnabled, and reads
// back the sprite name, label and tap area. Looks are updated on a frame, so Frames(1) stands
// between each change and its check. The play button stays at the origin and the tiny one is moved
// to y -400, so a press meets only one of them.
class ThemeButtons : public engine::testing::WidgetTest {
  protected:
    ThemeButtons() {
        // The window is switched on only once both buttons are added and placed; the frame after
        // that settles them before a test measures anything.
        engine::Object& parent = CreateInactive("Window");
        play = &AddButton(parent, "PlayButton", ButtonStyle::Main, Words::Text("Play"));
        tiny = &AddButton(parent, "TinyButton", ButtonStyle::Other, Words::Text("?"), {40, 152});
        tiny->object().SetLocalPosition({0, -400, 0});
        parent.SetActive(true);
        Frames(1);
    }
    engine::Label& LabelOf(engine::Button& button) { return *button.object().FindChild("Label")->Get<engine::Label>(); }
    std::string SpriteOf(engine::Button& button) { return button.object().Get<engine::Sprite>()->name; }

    engine::Button* play = nullptr;
    engine::Button* tiny = nullptr;
};

TEST_F(ThemeButtons, TheLabelSinksWithTheFaceWhilePressedAndTheButtonItselfStaysPut) {
    // The position is relative to the button, so it changes only if the label moves within it.
    const float rest = LabelOf(*play).object().localPosition().y;
    scene.PointerDown({0, 0});
    Frames(1);
    EXPECT_EQ(SpriteOf(*play), "button_green_pressed");
    EXPECT_LT(LabelOf(*play).object().localPosition().y, rest);
    EXPECT_EQ(play->object().localPosition().y, 0);
    scene.PointerUp({0, 0});
    Frames(1);
    EXPECT_EQ(SpriteOf(*play), "button_green");
    EXPECT_EQ(LabelOf(*play).object().localPosition().y, rest);
}

TEST_F(ThemeButtons, ADisabledButtonTurnsGreyWithItsLabelAndComesBackInItsColours) {
    // Whatever colour the label was built with; the test needs it to come back exactly.
    const engine::Color white = LabelOf(*play).color;
    play->isEnabled = false;
    Frames(1);
    EXPECT_EQ(SpriteOf(*play), "button_grey");
    EXPECT_NE(LabelOf(*play).color, white);
    EXPECT_NE(LabelOf(*play).effectColor, colour::DEEP_GREEN);
    play->isEnabled = true;
    Frames(1);
    EXPECT_EQ(SpriteOf(*play), "button_green");
    EXPECT_EQ(LabelOf(*play).color, white);
    EXPECT_EQ(LabelOf(*play).effectColor, colour::DEEP_GREEN);
}

TEST_F(ThemeButtons, NoButtonIsNarrowerThanAFingerNeeds) {
    EXPECT_GE(tiny->object().Get<engine::TapArea>()->size.x, MIN_BUTTON_WIDTH);
    int taps = 0;
    tiny->onClick.push_back([&] { ++taps; });
    // One unit inside the left edge of an area of the least width centred on x 0. An area 40 wide
    // would end at -20.
    Tap({-MIN_BUTTON_WIDTH / 2 + 1, -400});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace scene::theme
