/*
 * Sends taps and separate presses and releases to a button and a toggle and checks their bindings,
 * sprites, position and sound. The fixture builds one complete button with two counters: one for
 * its bindings, one for taps that reach its object whatever the button does with them. Visible
 * state is written to the sprite in the frame's late update, so tests that look at it after a
 * change run a frame first.
 */
#include <gmock/gmock.h>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/controls/interface_sound.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

class Buttons : public WidgetTest {
  protected:
    // The member initializers have already created the object and its Button, so the sprite and
    // the tap area arrive after the component that uses them.
    Buttons() {
        object.SetLocalPosition({0, 100, 0});
        object.Add<Sprite>("button_green");
        object.Add<TapArea>(Vec2{240, 120});
        button.normalSprite = "button_green";
        button.pressedSprite = "button_green_pressed";
        button.onClick.push_back([this] { ++clicks; });
        object.Add<TapCounter>(heard);
    }
    Object& object = scene.Create("PlayButton");
    Button& button = object.Add<Button>();
    int clicks = 0, heard = 0;
};

// Keeps each sound as a name and a volume in place of playing it. The clip is copied into a string
// because a view need not outlive the call.
class RecordingAudio : public SilentAudio {
  public:
    void Play(std::string_view clip, float volume) override { played.emplace_back(std::string(clip), volume); }
    std::vector<std::pair<std::string, float>> played;
};

TEST_F(Buttons, ADisabledButtonSwallowsTheTapWithoutItsBindingsWhileItsObjectStillHearsIt) {
    int below = 0;
    Object& under = scene.Create("Table");
    under.SetDepth(-1);
    // The table lies under the button and is larger, so a tap that the disabled button let through
    // would be counted in below.
    under.Add<TapArea>(Vec2{1000, 1000});
    under.Add<TapCounter>(below);
    button.isEnabled = false;
    Frames(1);
    Tap({0, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(object.Get<Sprite>()->color, Button::GREY);
    EXPECT_EQ(object.localPosition().y, 100);  // a disabled button does not sink

    button.isEnabled = true;
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.Get<Sprite>()->color, WHITE);
}

TEST_F(Buttons, SinkAndShowThePressedSpriteOnlyWhilePressed) {
    scene.PointerDown({0, 100});
    Frames(1);
    // Only a frame separates the press from this check; the sprite and the position both follow
    // the held pointer.
    EXPECT_EQ(object.localPosition().y, 100 - Button::SINK);
    EXPECT_EQ(object.Get<Sprite>()->name, "button_green_pressed");
    scene.PointerUp({500, 500});  // let go elsewhere: no click
    Frames(1);
    EXPECT_EQ(object.localPosition().y, 100);
    EXPECT_EQ(object.Get<Sprite>()->name, "button_green");
    EXPECT_EQ(clicks, 0);
    // The tap area is 120 high around y = 100 and so reaches up to 160; 158 is just inside. Were
    // the area to sink along with the picture, its top could slip below the finger before the
    // release.
    Tap({0, 100 + 58});  // the top edge: sinking does not pull the button out from under the finger
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.localPosition().y, 100);
}

TEST_F(Buttons, TheStateShowsOnTheFirstSpriteTheObjectHasAtEachLateUpdate) {
    Object& bare = scene.Create("BareButton");
    Button& plain = bare.Add<Button>();
    plain.normalSprite = "button_blue";
    plain.isEnabled = false;
    Frames(2);  // no sprite yet: nothing to show it on
    Sprite& first = bare.Add<Sprite>("placeholder");
    bare.Add<TapArea>(Vec2{10, 10});
    Frames(2);
    EXPECT_EQ(first.name, "button_blue");
    EXPECT_EQ(first.color, Button::GREY);
    // A second sprite leaves the first the one shown on; what else writes the first's name is undone in the next
    // late update.
    Sprite& second = bare.Add<Sprite>("second");
    first.name = "stray";
    first.color = WHITE;
    Frames(2);
    EXPECT_EQ(first.name, "button_blue");
    EXPECT_EQ(first.color, Button::GREY);
    EXPECT_EQ(second.name, "second");
    plain.isEnabled = true;
    Frames(1);
    EXPECT_EQ(first.color, WHITE);
}

TEST_F(Buttons, ABindingThatDestroysTheButtonLetsTheOthersRun) {
    // Placed in front of the fixture's counting binding, so the count of 1 shows that the list
    // went on after both the destruction and the exception. The exception ends up among the logged
    // failures.
    button.onClick.insert(button.onClick.begin(), [this] {
        object.Destroy();
        throw std::runtime_error("gone");
    });
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(scene.Find("PlayButton"), nullptr);
}

TEST_F(Buttons, AClickSoundFollowsTheInterfaceVolumeAndTheButtonsSwitch) {
    RecordingAudio audio;
    scene.SetAudio(audio);
    object.Add<ClickSound>("click");
    // Of the four taps two are heard: the first at full volume and the last at half. The second is
    // muted by volume 0 and the third falls on a disabled button, and neither reaches the audio at
    // all.
    Tap({0, 100});
    InterfaceSound::SetVolume(0);
    Tap({0, 100});
    InterfaceSound::SetVolume(0.5f);
    button.isEnabled = false;
    Tap({0, 100});
    button.isEnabled = true;
    Tap({0, 100});
    using Played = std::pair<std::string, float>;
    EXPECT_THAT(audio.played, ::testing::ElementsAre(Played{"click", 1.f}, Played{"click", 0.5f}));
    scene.End();
    // The volume is shared by the whole interface, so the end of the scene puts it back to 1 and
    // the next test does not inherit 0.5.
    EXPECT_EQ(InterfaceSound::volume(), 1);
}

TEST_F(Buttons, AToggleFlipsShowsAndTellsEachChange) {
    Object& box = scene.Create("MusicToggle");
    box.Add<Sprite>();
    box.Add<TapArea>(Vec2{100, 100});
    Toggle& toggle = box.Add<Toggle>();
    toggle.onSprite = "check_on";
    toggle.offSprite = "check_off";
    std::vector<bool> heardValues;
    toggle.onChange.push_back([&](bool value) { heardValues.push_back(value); });
    Tap({0, 0});
    EXPECT_EQ(box.Get<Sprite>()->name, "check_on");
    // The tap has already turned it on, so this changes nothing and tells nobody. The next call
    // does change the value and the sprite, but its second argument keeps it silent, which leaves
    // a single entry.
    toggle.Set(true);
    toggle.Set(false, false);
    EXPECT_EQ(box.Get<Sprite>()->name, "check_off");
    EXPECT_THAT(heardValues, ::testing::ElementsAre(true));
}

}  // namespace
}  // namespace engine::testing
