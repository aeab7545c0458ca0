/*
 * Steps the scene through tweens of position, scale and alpha and looks at the object's values and
 * at how often the completion callbacks ran. A tween is known by its object and property: a new
 * one on the same pair replaces the old, while other properties go on undisturbed.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using Tweening = EngineTest;

class Owner : public Component {};

TEST_F(Tweening, ANewTweenStartsFromTheCurrentValueAndDropsTheOldOneWithItsCallback) {
    Object& card = scene.Create("Card");
    int firstDone = 0, secondDone = 0;
    TweenPosition(card, {100, 0, 0}, 1.0, Done([&] { ++firstDone; }), Ease::Linear);
    RunFor(0.5);
    // The value is read back because it depends on where the frames fell; the second tween must
    // start from exactly this point.
    const float halfway = card.localPosition().x;
    EXPECT_NEAR(halfway, 50, 2);
    TweenPosition(card, {halfway, 100, 0}, 1.0, Done([&] { ++secondDone; }), Ease::Linear);
    Frames(1);
    EXPECT_NEAR(card.localPosition().x, halfway, 1e-3);  // started where the first one left it
    // By now 1.6 s have passed, beyond the first tween's 1 s, so its callback would have run had
    // it survived.
    RunFor(1.1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(card.localPosition(), (Vec3{halfway, 100, 0}));
}

TEST_F(Tweening, AZeroSecondTweenFinishesAtOnceAndPropertiesAreIndependent) {
    Object& card = scene.Create("Card");
    int done = 0;
    TweenScale(card, 2.0f, 1.0);
    TweenAlpha(card, 0.25f, 0, Done([&] { ++done; }));
    // No frame has run yet: the callback came from within the call itself.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(card.alpha(), 0.25f);
    EXPECT_TRUE(scene.tweens().IsRunning(card, TweenProperty::Scale));
}

TEST_F(Tweening, PauseWhileTheirObjectIsInactive) {
    Object& card = scene.Create("Card");
    TweenPosition(card, {60, 0, 0}, 1.0, {}, Ease::Linear);
    RunFor(0.5);
    card.SetActive(false);
    // These 2 s must not count. The tween stands at half of 60 before and after them, and 0.6 s
    // then covers the remaining half second.
    RunFor(2);
    card.SetActive(true);
    EXPECT_NEAR(card.localPosition().x, 30, 2);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(card.localPosition().x, 60);
}

TEST_F(Tweening, ACallbackLapsesWithItsOwnerAndWithTheTweenedObject) {
    Object& card = scene.Create("Card");
    Object& owner = scene.Create("Owner");
    auto& component = owner.Add<Owner>();
    int calls = 0;
    // The callback belongs to a component of another object. When that object goes, the tween
    // itself still carries the card to 10.
    TweenPosition(card, {10, 0, 0}, 0.2, Done(component, [&] { ++calls; }));
    owner.Destroy();
    Object& other = scene.Create("Other");
    TweenAlpha(other, 0, 0.2, Done([&] { ++calls; }));
    other.Destroy();
    RunFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(card.localPosition().x, 10);
}

}  // namespace
}  // namespace engine::testing
