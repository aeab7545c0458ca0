// The layout and animation helpers that the content puts on interface objects.
#include <gmock/gmock.h>

#include "core/layout/animations.h"
#include "core/layout/animator_speed.h"
#include "core/layout/button_animation.h"
#include "core/layout/fit_aspect_ratio.h"
#include "core/layout/reposition.h"
#include "core/layout/reposition_layout.h"
#include "core/layout/reposition_table.h"
#include "engine/engine_fixture.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"

namespace core::testing {
namespace {

/// Counts its re-layouts and the game time at each.
class CountingLayout : public engine::Layout {
  public:
    // The size of the list gives the count, and its entries let a test check the spacing as well.
    void Reposition() override { at.push_back(scene().clock().time()); }
    std::vector<double> at;
};

class Layouts : public engine::testing::EngineTest {
  protected:
    // Hands out an object that is switched off, so its components can be given their fields before
    // they start; the test switches it on when all is set.
    engine::Object& Inactive(std::string name) {
        engine::Object& object = scene.Create(std::move(name));
        object.SetActive(false);
        return object;
    }
};

// The reference shape is 1152 x 2048. At the same width a height of 2496 gives 2048 / 2496 =
// 0.8205, while wider shapes such as 1536 x 2048 are held at 1 and never enlarged.
TEST_F(Layouts, NarrowScreensShrinkTheInterfaceInProportionAndOthersLeaveIt) {
    const struct {
        float width, height, scale;
    } cases[] = {{1152, 2048, 1}, {1152, 2496, 0.8205f}, {1536, 2048, 1}, {1152, 1536, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // The view has to be set before the object is switched on, so that the helper finds it
        // when it starts.
        scene.SetView(engine::Rect::Around({}, {c.width, c.height}));
        engine::Object& object = Inactive("Interface");
        object.Add<FitAspectRatio>();
        object.SetActive(true);
        Frames(1);
        EXPECT_NEAR(object.localScale().x, c.scale, 0.00005f);
        EXPECT_NEAR(object.localScale().y, c.scale, 0.00005f);
        object.Destroy();
    }
}

TEST_F(Layouts, ABackgroundIsSizedToTheWholeWindow) {
    // The fractions test rounding to the nearest whole: 1152.4 becomes 1152 and 2495.6 becomes
    // 2496, where cutting off would give 2495.
    scene.SetView(engine::Rect::Around({}, {1152.4f, 2495.6f}));
    engine::Object& background = scene.Create("Background");
    auto& sprite = background.Add<engine::Sprite>("meadow", engine::Vec2{100, 100});
    engine::Object& object = Inactive("Fit");
    auto& fit = object.Add<FitAspectRatio>();
    // In this mode the background sprite is resized and the object keeps scale 1, although the
    // view is about as narrow as the one that shrinks above.
    fit.isFB = true;
    fit.BG = background.ref();
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(sprite.size, (engine::Vec2{1152, 2496}));
    EXPECT_EQ(object.localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(Layouts, ARowIsShrunkOnceItHoldsSixActiveButtonsAndStaysShrunk) {
    engine::Object& row = Inactive("Boosters");
    auto& table = row.Add<CountingLayout>();
    auto& layout = row.Add<RepositionLayout>();
    engine::Object& centre = scene.Create("Centre");
    centre.SetPosition({120, -300, 0});
    layout.center = centre.ref();
    std::vector<engine::Object*> buttons;
    for (int i = 0; i < 7; ++i) {
        buttons.push_back(&row.AddChild("Booster" + std::to_string(i)));
        buttons.back()->Add<engine::TapArea>();
    }
    // One button is off as an object and the last has just its tap area disabled. Neither counts,
    // so seven buttons make five active ones.
    buttons[5]->SetActive(false);
    buttons[6]->Get<engine::TapArea>()->SetEnabled(false);
    row.SetActive(true);
    Frames(1);
    // No table was assigned; the layout found the one on its own object.
    EXPECT_EQ(layout.table.TryGet(), &table);

    layout.Reposition();
    EXPECT_EQ(row.localScale().x, 1) << "five active";
    EXPECT_EQ(row.position(), (engine::Vec3{120, -300, 0}));
    buttons[5]->SetActive(true);
    layout.Reposition();
    // Button 5 is the sixth active one. The shrink sets z to 0 as well, so all three parts are
    // compared.
    EXPECT_EQ(row.localScale(), (engine::Vec3{0.9f, 0.9f, 0}));
    buttons[5]->SetActive(false);
    layout.Reposition();
    EXPECT_EQ(row.localScale().x, 0.9f);
}

// A second ask does not cancel the first: one re-layout at start plus three for each ask make 1 +
// 3 + 3 = 7. The asks come at 0 s and 1 s, so the first run falls at 0.5 s and the last at 1 + 2 =
// 3 s.
TEST_F(Layouts, EachAskForARelayoutRunsThreeOverTwoSecondsAndATableSettlesTwiceAfterItShows) {
    engine::Object& row = Inactive("Row");
    auto& table = row.Add<CountingLayout>();
    auto& layout = row.Add<RepositionLayout>();
    row.SetActive(true);
    Frames(1);
    const double start = scene.clock().time();
    layout.InvokeReposition();
    RunFor(1);
    layout.InvokeReposition();
    // Runs on to 4 s, a second past the last expected re-layout, so that a surplus one would be
    // counted.
    RunFor(3);
    ASSERT_EQ(table.at.size(), 7u) << "the one at start, then six";
    EXPECT_NEAR(table.at[1] - start, 0.5, 0.02);
    EXPECT_NEAR(table.at[6] - start, 3, 0.02);

    engine::Object& list = Inactive("List");
    auto& listTable = list.Add<CountingLayout>();
    list.Add<RepositionTable>();
    auto& onShow = list.Add<Reposition>();
    onShow.table = engine::RefTo<engine::Layout>(listTable);
    list.SetActive(true);
    RunFor(1.5);
    EXPECT_EQ(listTable.at.size(), 4u) << "on show, at start, after 0.5 s and after 1 s";
}

// A pulse swells to 1.1 in 0.2 s, shrinks back to 1 in another 0.2 s and then rests until 2.4 s
// have passed since it began.
TEST_F(Layouts, AButtonPulsesEvery2Point4SecondsAndStartsAnewWhenShownAgain) {
    engine::Object& button = Inactive("PlayButton");
    button.Add<ButtonAnimation>();
    button.SetActive(true);
    RunFor(0.2);
    EXPECT_NEAR(button.localScale().x, 1.1f, 0.001f);
    RunFor(0.2);
    EXPECT_NEAR(button.localScale().x, 1, 0.001f);
    // Brings the time to 2.5 s, which is 0.1 s into the second pulse.
    RunFor(2.1);
    EXPECT_GT(button.localScale().x, 1) << "the next pulse";

    button.SetActive(false);
    // Switching off leaves the scale where the pulse had brought it, so it is put back by hand.
    button.SetLocalScale(1);
    button.SetActive(true);
    // Stops halfway through the swell; the next show starts from that scale and still needs the
    // full 0.2 s to reach 1.1.
    RunFor(0.1);
    button.SetActive(false);
    button.SetActive(true);
    RunFor(0.2);
    EXPECT_NEAR(button.localScale().x, 1.1f, 0.001f) << "a new swell from where the scale was";
    RunFor(0.2);
    EXPECT_NEAR(button.localScale().x, 1, 0.001f);
    // 0.2 + 0.2 + 1.9 = 2.3 s since the last show, just short of the next pulse.
    RunFor(1.9);
    EXPECT_EQ(button.localScale().x, 1) << "still resting";
}

TEST_F(Layouts, TheAnimatorTakesItsSpeedAndACopiedSetOfAnimationsSharesNoItem) {
    engine::Object& bird = Inactive("Bird");
    auto& animator = bird.Add<engine::NamedAnimation>();
    bird.Add<AnimatorSpeed>().speed = 3;
    bird.SetActive(true);
    Frames(1);
    EXPECT_EQ(animator.speed, 3);

    Animations source{"meadow", {{bird.ref(), {1, 2, 3}}}};
    // The copy has its own items, so changing one leaves the source at 1, but both items still
    // refer to the same bird.
    Animations copy(source);
    copy.items[0].positionAnimation.x = 9;
    EXPECT_EQ(source.items[0].positionAnimation.x, 1);
    EXPECT_EQ(copy.items[0].animation.TryGet(), &bird);
    EXPECT_EQ(copy.background, "meadow");
}

}  // namespace
}  // namespace core::testing
