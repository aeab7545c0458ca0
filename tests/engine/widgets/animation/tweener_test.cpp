/*
 * Tests tweens that are components of the object they move and start by themselves, unlike a
 * single call to tween a property. Time is run to chosen points and the object's alpha, position,
 * scale or rotation is compared with the expected interpolation. Several of them can sit on one
 * object, and a group number decides which are restarted together.
 */
#include <gmock/gmock.h>

#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using Tweeners = WidgetTest;

TEST_F(Tweeners, PingPongGoesBackAndForthWithoutEverFinishing) {
    Object& glow = scene.Create("Glow");
    Tweener& tween = glow.Add<Tweener>(TweenProperty::Alpha, 0.f, 1.f, 1.0);
    tween.style = TweenStyle::PingPong;
    int finished = 0;
    tween.onFinished.push_back([&] { ++finished; });
    EXPECT_EQ(glow.alpha(), 0);  // shows its start from the first frame
    const struct {
        double at;
        // Alpha climbs during the first second and falls during the next: at 1.25 it is 1 - 0.25,
        // at 1.75 it is 1 - 0.75, and 2.5 is half a second into the second climb.
        float alpha;
    } cases[] = {{0.5, 0.5f}, {1.25, 0.75f}, {1.75, 0.25f}, {2.5, 0.5f}};
    // RunFor takes a span and not a moment, so the time already run is subtracted.
    double now = 0;
    for (const auto& c : cases) {
        RunFor(c.at - now);
        now = c.at;
        EXPECT_NEAR(glow.alpha(), c.alpha, 0.02) << c.at;
    }
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tween.isPlaying());
}

TEST_F(Tweeners, PlayReverseReturnsFromWhereItStandsAndFinishesOnceAtTheStart) {
    Object& panel = scene.Create("Panel");
    Tweener& slide = panel.Add<Tweener>(TweenProperty::Position, Vec3{0, 0, 0}, Vec3{0, 400, 0}, 1.0);
    int finished = 0;
    slide.onFinished.push_back([&] { ++finished; });
    RunFor(0.5);
    EXPECT_NEAR(panel.localPosition().y, 200, 8);
    slide.PlayReverse();
    // Going back at 400 units a second, a quarter second leads from 200 to 100. A jump to the far
    // end before reversing would give 300 instead.
    RunFor(0.25);
    EXPECT_NEAR(panel.localPosition().y, 100, 8);
    RunFor(1);
    EXPECT_EQ(panel.localPosition().y, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(slide.isPlaying());
}

TEST_F(Tweeners, SeveralCoexistAndAGroupIsResetAndPlayedTogether) {
    Object& caption = scene.Create("NumLevel");
    Tweener& grow = caption.Add<Tweener>(TweenProperty::Scale, 0.5f, 1.f, 0.5);
    Tweener& fade = caption.Add<Tweener>(TweenProperty::Alpha, 0.f, 1.f, 0.5);
    Tweener& turn = caption.Add<Tweener>(TweenProperty::Rotation, 0.f, 90.f, 0.5);
    // The other two keep their group, which is the 0 passed to the reset below.
    turn.group = 1;
    // With its delay the fade ends at 0.75 s, within the second that is run.
    fade.delay = 0.25;
    RunFor(1);
    EXPECT_EQ(caption.localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(caption.alpha(), 1);
    EXPECT_EQ(caption.localRotation(), 90);

    Tweener::ResetAndPlayForward(caption, 0);
    EXPECT_EQ(caption.localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(caption.alpha(), 0);
    EXPECT_EQ(caption.localRotation(), 90);  // another group
    RunFor(0.25);
    EXPECT_NEAR(caption.alpha(), 0, 0.01);  // waits its delay again
    // After 0.25 s the scale is half way from 0.5 to 1, while the fade is only about to begin.
    // Another 0.6 s reaches 0.85 s, past the end of both.
    EXPECT_NEAR(caption.localScale().x, 0.75f, 0.02);
    RunFor(0.6);
    EXPECT_TRUE(!grow.isPlaying() && !fade.isPlaying());
    EXPECT_EQ(caption.alpha(), 1);
}

}  // namespace
}  // namespace engine::testing
