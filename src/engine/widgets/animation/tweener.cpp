/*
 * Moves a factor between 0 and 1 and writes the eased blend of `from` and `to` to the object
 * through Tweens::Write. PlayForward and PlayReverse set just the direction and the playing flag,
 * so a tween turns round from where it stands. Update spends the delay first, then advances the
 * factor and lets the style decide what happens at the ends.
 */
#include "engine/widgets/animation/tweener.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

Tweener::Tweener(TweenProperty tweened, float start, float end, double seconds)
    : property(tweened),
      from(tweened == TweenProperty::Scale ? Vec3{start, start, start} : Vec3{start, 0, 0}),
      to(tweened == TweenProperty::Scale ? Vec3{end, end, end} : Vec3{end, 0, 0}),
      duration(seconds) {}

void Tweener::PlayForward() {
    direction_ = 1;
    playing_ = true;
}

void Tweener::PlayReverse() {
    direction_ = -1;
    playing_ = true;
}

void Tweener::ResetToBeginning() {
    waited_ = 0;
    factor_ = direction_ > 0 ? 0 : 1;
    Sample(factor_);
}

void Tweener::Sample(float factor) {
    Tweens::Write(object(), property, Lerp(from, to, Eased(ease, factor)));
}

void Tweener::ResetAndPlayForward(Object& object, int group) {
    for (Tweener* tweener : object.GetAll<Tweener>()) {
        if (tweener->group != group) continue;
        // Set first, as ResetToBeginning picks its end from the direction.
        tweener->direction_ = 1;
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void Tweener::OnEnable() {
    if (!playOnEnable) return;
    playing_ = true;
    // The object shows where the tween stands from its first frame on, also while the delay runs.
    Sample(factor_);
}

void Tweener::Update() {
    if (!playing_) return;
    double step = clock().deltaTime();
    if (waited_ < delay) {
        waited_ += step;
        if (waited_ < delay) return;
        // The part of the frame beyond the delay still counts: with a delay of 0.5 s and 0.45 s
        // waited, a 0.1 s frame moves the tween by 0.05 s.
        step = waited_ - delay;
    }
    factor_ += direction_ * static_cast<float>(duration > 0 ? step / duration : 1);
    switch (style) {
        case TweenStyle::Once:
            if (direction_ > 0 ? factor_ >= 1 : factor_ <= 0) {
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            // Keeps the fraction in either direction: 1.25 becomes 0.25 and -0.2 becomes 0.8.
            factor_ -= std::floor(factor_);
            break;
        case TweenStyle::PingPong:
            // Each end turns the tween round; a long frame may pass several.
            while (factor_ > 1 || factor_ < 0) {
                // Reflects the overshoot: 2.3 becomes -0.3, then 0.3, with the direction turned
                // twice.
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
            }
            break;
    }
    Sample(factor_);
}

void Tweener::Finish() {
    // Lands exactly on the end, dropping any overshoot. The playing flag falls before the
    // listeners run, so one of them may start the tween again.
    factor_ = direction_ > 0 ? 1 : 0;
    playing_ = false;
    Sample(factor_);
    const auto listeners = onFinished;
    for (const auto& listener : listeners)
        if (listener) scene().Guard("a tween's end", listener);
}

}  // namespace engine
