/*
 * Opens a drop-down list with a tap, then picks an entry or dismisses the list, and checks the
 * value, the label and the change binding. The entries are scene objects named after their text,
 * so a test finds them by name while the list is open and finds nothing once it has closed.
 */
#include <gmock/gmock.h>

#include "engine/widgets/controls/popup_list.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

class PopupLists : public WidgetTest {
  protected:
    PopupLists() {
        object.SetLocalPosition({0, 400, 0});
        object.Add<TapArea>(Vec2{360, 80});
        object.Add<Label>();
        popup.items = {"English", "Русский", "Deutsch"};
        popup.backgroundSprite = "list_item";
        // The false makes this silent, and the binding is added afterwards, so chosen starts
        // empty.
        popup.Select("English", false);
        popup.onChange.push_back([this](const std::string& value) { chosen.push_back(value); });
        // A window nearer than the list in depth lies where the entries open.
        Object& window = scene.Create("Window");
        // Without special treatment this depth would put the window over the entries, both on
        // screen and for taps.
        window.SetDepth(50);
        window.SetLocalPosition({0, -200, 0});
        window.Add<Sprite>("window", Vec2{1000, 1000});
        window.Add<TapArea>(Vec2{1000, 1000});
    }
    Object& object = scene.Create("LanguagesSwitcher");
    PopupList& popup = object.Add<PopupList>();
    std::vector<std::string> chosen;
};

TEST_F(PopupLists, PickAnEntryDrawnAboveEverythingAndClose) {
    Tap({0, 400});
    ASSERT_TRUE(popup.isOpen());
    Object* entry = scene.Find("Русский");
    ASSERT_NE(entry, nullptr);
    Frames(1);
    // The last command in the draw list lies on top, and it has to be the last entry rather than
    // the window.
    EXPECT_EQ(scene.drawList().back().text, "Deutsch");
    // The position is read before the tap; picking closes the list, so entry must not be used
    // after this line.
    Tap(entry->position().xy());
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(popup.value(), "Русский");
    EXPECT_EQ(object.Get<Label>()->text, "Русский");
    EXPECT_THAT(chosen, ::testing::ElementsAre("Русский"));
    EXPECT_EQ(scene.Find("Русский"), nullptr);
}

TEST_F(PopupLists, ATapOutsideClosesItWithoutAChange) {
    Tap({0, 400});
    ASSERT_TRUE(popup.isOpen());
    // The window covers y from -700 to 300, so this point misses it as well as the list.
    Tap({500, -900});
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(popup.value(), "English");
    EXPECT_TRUE(chosen.empty());
    Tap({0, 400});
    object.SetActive(false);
    Frames(1);
    EXPECT_EQ(scene.Find("English"), nullptr);  // closes with its object
}

}  // namespace
}  // namespace engine::testing
