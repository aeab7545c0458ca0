/*
 * Drives an object through named keyframe clips, chosen either by a boolean parameter and its
 * rules or by a direct call. The clips write rotation, scale, alpha and sprite name to the object,
 * and the tests read them back there after running scene time.
 */
#include <gmock/gmock.h>

#include "engine/widgets/animation/named_animation.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

class NamedAnimations : public WidgetTest {
  protected:
    // The object and the animator come from the member initializers below, which run before this
    // body. Activation comes last, so the default clip is looked up when clips and rules are in
    // place.
    NamedAnimations() {
        pointer.Add<Sprite>("pointer");
        animator.clips["Idle"] = {{{0, {}, {}, {}, 0.f, "pointer"}}, false};
        // Turns from 0 to 30 over half a second and starts over.
        animator.clips["Tick"] = {{{0, {}, {}, {}, 0.f, {}}, {0.5f, {}, {}, {}, 30.f, "pointer_lit"}}, true};
        animator.clips["Hide"] = {{{0, {}, Vec3{1, 1, 1}, 1.f, {}, {}}, {0.4f, {}, Vec3{0, 0, 0}, 0.f, {}, {}}}, false};
        animator.rules = {{"Play", true, "Tick"}, {"Play", false, "Idle"}};
        animator.defaultClip = "Idle";
        pointer.SetActive(true);
    }
    Object& pointer = CreateInactive("Cursor");
    NamedAnimation& animator = pointer.Add<NamedAnimation>();
};

TEST_F(NamedAnimations, ABooleanParameterPicksTheClipAndSpeedScalesItsTime) {
    EXPECT_EQ(animator.current(), "Idle");
    animator.SetBool("Play", true);
    EXPECT_EQ(animator.current(), "Tick");
    // Half way through the 0.5 s clip the rotation is half of 30.
    RunFor(0.25);
    EXPECT_NEAR(pointer.localRotation(), 15, 0.5);
    // At speed 0 the clip stays current but its time stands still.
    animator.speed = 0;
    RunFor(1);
    EXPECT_NEAR(pointer.localRotation(), 15, 0.5);
    animator.speed = 2;
    RunFor(0.25);  // loops: 0.25 + 0.5 is 0.75, a quarter of the way into the next round
    EXPECT_NEAR(pointer.localRotation(), 15, 0.5);
    EXPECT_TRUE(animator.IsPlaying("Tick"));
    animator.SetBool("Play", true);  // already playing: not restarted
    EXPECT_NEAR(animator.time(), 0.25, 0.01);
    animator.SetBool("Play", false);
    EXPECT_EQ(pointer.Get<Sprite>()->name, "pointer");
    EXPECT_FALSE(animator.GetBool("Play"));
}

TEST_F(NamedAnimations, AClipThatDoesNotLoopEndsAndAnUnknownOneWarnsOnce) {
    // Played by name, past the rules. After 0.2 of its 0.4 s, alpha is half way from 1 to 0.
    animator.Play("Hide");
    RunFor(0.2);
    EXPECT_TRUE(animator.IsPlaying("Hide"));
    EXPECT_NEAR(pointer.alpha(), 0.5f, 0.05);
    RunFor(0.3);
    EXPECT_FALSE(animator.IsPlaying());
    // The last key's values stay on the object after the end, and current() goes on naming the
    // clip.
    EXPECT_EQ(pointer.localScale(), (Vec3{0, 0, 0}));
    for (int i = 0; i < 3; ++i)
        animator.CrossFade("Flap");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(animator.current(), "Hide");
}

}  // namespace
}  // namespace engine::testing
