/*
 * Drives a scroll view by finger, wheel and code and checks the height at which its list comes to
 * rest. The fixture builds the view, its tap area and the list once, and the tests read the list's
 * local y, which grows as the list is scrolled towards its bottom. Pointer input takes effect over
 * frames, while ScrollTo and SetNormalizedPosition move the list at once.
 */
#include <gmock/gmock.h>

#include "engine/panel.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/drag_scroll_view.h"
#include "engine/widgets/layout/scroll_view.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

/// A view of 400 x 400 on a list 2000 high: the list's y runs from -800 (top showing) to 800 (bottom showing).
class ScrollViews : public WidgetTest {
  protected:
    // The list overhangs the view by 2000 - 400 = 1600, half at either end, which gives the ends
    // of 800. ScrollTo comes last because it needs the content to be set.
    ScrollViews() {
        auto& panel = view.Add<Panel>();
        panel.clip = true;
        panel.clipRect = Rect::Around({}, {400, 400});
        view.Add<TapArea>(Vec2{400, 400});
        list.Add<Sprite>("list", Vec2{400, 2000});
        scroll.content = list.ref();
        scroll.ScrollTo(0);
    }
    float Y() const { return list.localPosition().y; }
    // The limit of 600 frames lets a view that never stops fail a check instead of hanging the
    // test.
    void Settle() {
        for (int i = 0; i < 600 && scroll.isMoving(); ++i)
            Frames(1);
    }

    // Declared in this order because the scroll view and the list are both made on the view.
    Object& view = scene.Create("LevelList");
    ScrollView& scroll = view.Add<ScrollView>();
    Object& list = view.AddChild("Content");
};

TEST_F(ScrollViews, AFlingCoastsThenStopsAndNeverRunsPastTheEnd) {
    EXPECT_EQ(Y(), -800);
    Drag({0, -100}, {0, 20}, 5);
    ASSERT_TRUE(scroll.isMoving());
    // Five steps of 20 carry the list from -800 to -700 under the finger; whatever comes on top is
    // the coasting.
    EXPECT_GE(Y(), -700);
    Settle();
    EXPECT_FALSE(scroll.isMoving());
    EXPECT_GT(Y(), -700 + 50);  // it coasted on
    const float stopped = Y();
    Frames(30);
    EXPECT_EQ(Y(), stopped);

    Drag({0, -150}, {0, 90}, 3);
    Settle();
    // Compared exactly: the list has to rest on the end itself, not near it.
    EXPECT_EQ(Y(), 800);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition(), 1);
}

TEST_F(ScrollViews, PulledPastAnEndItGivesHalfWayAndSpringsBack) {
    scene.PointerDown({0, 100});
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        scene.PointerMove({0, 100 - 40.f * i});
        Frames(1);
    }
    EXPECT_NEAR(Y(), -800 - 40 - 4 * 20, 1e-3);  // only the first step was inside
    scene.PointerUp({0, -100});
    RunFor(1);
    EXPECT_EQ(Y(), -800);
    EXPECT_FALSE(scroll.isMoving());
}

TEST_F(ScrollViews, TheWheelAndCodeMoveItWithinItsEnds) {
    scroll.SetNormalizedPosition(0.5f);
    EXPECT_EQ(Y(), 0);
    scene.Wheel({0, 0}, -2);
    Frames(1);
    EXPECT_EQ(Y(), 2 * scroll.wheelStep);
    scroll.ScrollTo(5000);
    EXPECT_EQ(Y(), 800);
    scene.Wheel({0, 0}, 100);
    Frames(1);
    // A hundred notches up go far beyond the top, so the list stops at that end.
    EXPECT_EQ(Y(), -800);
}

TEST_F(ScrollViews, DraggingAButtonInTheListScrollsItInsteadOfTappingIt) {
    int clicks = 0;
    Object& entry = list.AddChild("Level7");
    entry.SetLocalPosition({0, 800, 0});  // at the centre of the view while the top shows
    entry.Add<TapArea>(Vec2{200, 200});
    entry.Add<DragScrollView>();
    entry.Add<Button>().onClick.push_back([&] { ++clicks; });
    Drag({0, 0}, {0, 3}, 3);  // a finger that slips a little still taps
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Y(), -800);
    Settle();
    const float before = Y();
    Drag({0, 0}, {0, 10}, 3);
    EXPECT_EQ(clicks, 1);
    // The finger itself moves the list by 3 x 10 = 30; more than that shows that the release
    // passed its speed on.
    EXPECT_GT(Y(), before + 30);
    Settle();
    // Brings the button back under the centre, where the last tap lands.
    scroll.ScrollTo(0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine::testing
