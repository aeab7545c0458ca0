/*
 * Keeps the pulse going as a ring: ScaleUp's tween ends in ScaleDown, whose tween ends in Delay1,
 * whose routine waits and calls ScaleUp again.
 */
#include "core/layout/button_animation.h"

#include "engine/object.h"
#include "engine/tweens.h"

namespace core {

void ButtonAnimation::ScaleUp() {
    engine::TweenScale(object(), SWOLLEN, STEP_SECONDS, engine::Done(*this, [this] { ScaleDown(); }));
}

void ButtonAnimation::ScaleDown() {
    engine::TweenScale(object(), AT_REST, STEP_SECONDS, engine::Done(*this, [this] { Delay1(); }));
}

void ButtonAnimation::Delay1() {
    StartRoutine(Rescale());
}

engine::Routine ButtonAnimation::Rescale() {
    co_await engine::Seconds(REST_SECONDS);
    ScaleUp();
}

}  // namespace core
