/*
 * Moves an object's position, scale, alpha or rotation from its current value to a given one over
 * time. Start records a tween, Advance steps the recorded ones and writes the eased values back,
 * and the free functions at the end reach Start through the target's scene. Values travel as a
 * Vec3, with alpha and rotation in x alone. Stopping only marks a tween finished: Advance erases
 * it later, and its Done is not called.
 */
#include "engine/tweens.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

// Progress outside 0 to 1 is clamped first, and each curve runs from 0 to 1. At t = 0.25, In gives
// 0.0625, Out 0.4375 and InOut 0.15625.
float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
    }
    return t;
}

Done::Done(Component& owner, std::function<void()> action)
    : owner_(owner.SharedFromThis()), owned_(true), action_(std::move(action)) {}

void Done::operator()() const {
    if (!action_) return;
    // An expired weak pointer looks like one that was never set, so the flag tells a gone owner,
    // whose action is dropped, from no owner at all.
    if (owned_) {
        auto owner = owner_.lock();
        if (!owner || owner->IsGone()) return;
    }
    action_();
}

Vec3 Tweens::Read(const Object& target, TweenProperty property) {
    switch (property) {
        case TweenProperty::Position:
            return target.localPosition();
        case TweenProperty::Scale:
            return target.localScale();
        case TweenProperty::Alpha:
            return {target.alpha(), 0, 0};
        case TweenProperty::Rotation:
            return {target.localRotation(), 0, 0};
    }
    return {};
}

void Tweens::Write(Object& target, TweenProperty property, Vec3 value) {
    switch (property) {
        case TweenProperty::Position:
            target.SetLocalPosition(value);
            break;
        case TweenProperty::Scale:
            target.SetLocalScale(value);
            break;
        case TweenProperty::Alpha:
            target.SetAlpha(value.x);
            break;
        case TweenProperty::Rotation:
            target.SetLocalRotation(value.x);
            break;
    }
}

void Tweens::Start(Object& target, TweenProperty property, Vec3 to, double seconds, Ease ease, Done done) {
    // Leaves at most one unfinished tween per target and property, so that two do not write the
    // same value in turn.
    Stop(target, property);
    // Without a duration, the write and the callback happen inside this call, which also keeps
    // zero out of Advance's division.
    if (seconds <= 0) {
        Write(target, property, to);
        target.scene().Guard("a tween's end", [&] { done(); });
        return;
    }
    tweens_.push_back(
        {target.SharedFromThis(), &target, property, Read(target, property), to, seconds, 0, ease, std::move(done)});
}

void Tweens::Stop(const Object& target, TweenProperty property) {
    for (auto& tween : tweens_)
        if (tween.key == &target && tween.property == property) tween.finished = true;
}

void Tweens::StopAll(const Object& target) {
    for (auto& tween : tweens_)
        if (tween.key == &target) tween.finished = true;
}

bool Tweens::IsRunning(const Object& target, TweenProperty property) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.key == &target && t.property == property && !t.finished; });
}

void Tweens::Advance(double seconds, Scene& scene) {
    // Callbacks may start new tweens, so the ones that end are collected first and called afterwards.
    std::vector<Done> ended;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens_[i];
        if (tween.finished) continue;
        auto target = tween.target.lock();
        if (!target || target->IsGone()) {
            tween.finished = true;
            continue;
        }
        // An inactive target pauses its tween: elapsed stands still and goes on from there once
        // the object is active again.
        if (!target->activeInHierarchy()) continue;
        tween.elapsed += seconds;
        // Overshoot is cut off: 0.9 s elapsed of a 1 s tween plus a 0.2 s step gives t = 1, not
        // 1.1.
        const float t = static_cast<float>(std::min(1.0, tween.elapsed / tween.seconds));
        Write(*target, tween.property, Lerp(tween.from, tween.to, Eased(tween.ease, t)));
        if (t >= 1) {
            tween.finished = true;
            ended.push_back(std::move(tween.done));
        }
    }
    // The callbacks to run were moved out above, so erasing loses none of them; tweens they start
    // are first stepped by the next Advance.
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
    for (const auto& done : ended)
        scene.Guard("a tween's end", [&] { done(); });
}

void TweenPosition(Object& target, Vec3 to, double seconds, Done done, Ease ease) {
    target.scene().tweens().Start(target, TweenProperty::Position, to, seconds, ease, std::move(done));
}
void TweenScale(Object& target, Vec3 to, double seconds, Done done, Ease ease) {
    target.scene().tweens().Start(target, TweenProperty::Scale, to, seconds, ease, std::move(done));
}
void TweenScale(Object& target, float to, double seconds, Done done, Ease ease) {
    TweenScale(target, Vec3{to, to, to}, seconds, std::move(done), ease);
}
void TweenAlpha(Object& target, float to, double seconds, Done done, Ease ease) {
    target.scene().tweens().Start(target, TweenProperty::Alpha, {to, 0, 0}, seconds, ease, std::move(done));
}
void TweenRotation(Object& target, float degrees, double seconds, Done done, Ease ease) {
    target.scene().tweens().Start(target, TweenProperty::Rotation, {degrees, 0, 0}, seconds, ease, std::move(done));
}

}  // namespace engine
