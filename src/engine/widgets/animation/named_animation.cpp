/*
 * Drives an object's transform, alpha and sprite from keyframes. Play selects a clip and rewinds
 * it, Update moves the clock, and both end in Apply, which samples each property on its own at the
 * current time. SetBool reaches Play through the first rule that matches. Clips are looked up by
 * name at each use, so one removed from `clips` while playing just stops having an effect.
 */
#include "engine/widgets/animation/named_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/widgets/drawing/sprite.h"

namespace engine {
namespace {

/// The value of one property at `time`, between the keys that name it; nothing when none does.
template <class T>
std::optional<T> ValueAt(const std::vector<AnimationKey>& keys, std::optional<T> AnimationKey::*field, float time) {
    // Relies on keys sorted by time: `before` is the last key at or before `time` that names the
    // field, and the first later one closes the span. Keys at 1 s and 3 s sampled at 1.5 s give t
    // = 0.25. Outside the keys the nearest value holds.
    const AnimationKey* before = nullptr;
    for (const auto& key : keys) {
        if (!(key.*field)) continue;
        if (key.time > time) {
            if (!before || key.time == before->time) return *(key.*field);
            const float t = (time - before->time) / (key.time - before->time);
            return Lerp(*(before->*field), *(key.*field), t);
        }
        before = &key;
    }
    return before ? std::optional<T>(*(before->*field)) : std::nullopt;
}

const std::string* SpriteAt(const std::vector<AnimationKey>& keys, float time) {
    const std::string* shown = nullptr;
    for (const auto& key : keys)
        if (key.sprite && key.time <= time) shown = &*key.sprite;
    return shown;
}

}  // namespace

void NamedAnimation::Play(std::string_view clip) {
    if (!clips.contains(clip)) {
        // emplace reports true just for a new name, so a missing clip asked for every frame is
        // logged once; the current clip plays on.
        if (warned_.emplace(clip).second) Log::Warning("{}: no animation \"{}\"", object().Path(), clip);
        return;
    }
    current_ = clip;
    time_ = 0;
    running_ = true;
    Apply();
}

void NamedAnimation::CrossFade(std::string_view clip) {
    if (current_ == clip && running_) return;
    Play(clip);
}

bool NamedAnimation::IsPlaying(std::string_view clip) const {
    return running_ && (clip.empty() || clip == current_);
}

void NamedAnimation::SetBool(std::string_view parameter, bool value) {
    parameters_[std::string(parameter)] = value;
    // CrossFade leaves a clip that is already running alone, so setting the same value every frame
    // does not restart it.
    for (const auto& rule : rules)
        if (rule.parameter == parameter && rule.value == value) {
            CrossFade(rule.clip);
            return;
        }
}

bool NamedAnimation::GetBool(std::string_view parameter) const {
    auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second;
}

void NamedAnimation::OnEnable() {
    // current_ is kept while disabled, so enabling again carries on with the same clip instead of
    // starting the default one.
    if (current_.empty() && !defaultClip.empty()) Play(defaultClip);
}

void NamedAnimation::Update() {
    if (!running_) return;
    const auto found = clips.find(current_);
    if (found == clips.end()) return;
    const AnimationClip& clip = found->second;
    time_ += static_cast<float>(clock().deltaTime()) * std::max(0.f, speed);
    const float length = clip.length();
    // In a loop of 2 s, 2.3 s becomes 0.3 s. A looping clip of length 0 takes the other branch and
    // ends, as fmod by 0 would give NaN.
    if (clip.loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else if (time_ >= length) {
        time_ = length;
        running_ = false;
    }
    Apply();
}

void NamedAnimation::Apply() {
    const auto found = clips.find(current_);
    if (found == clips.end()) return;
    const auto& keys = found->second.keys;
    Object& target = object();
    if (auto position = ValueAt(keys, &AnimationKey::position, time_)) target.SetLocalPosition(*position);
    if (auto scale = ValueAt(keys, &AnimationKey::scale, time_)) target.SetLocalScale(*scale);
    if (auto alpha = ValueAt(keys, &AnimationKey::alpha, time_)) target.SetAlpha(*alpha);
    if (auto rotation = ValueAt(keys, &AnimationKey::rotation, time_)) target.SetLocalRotation(*rotation);
    if (const std::string* sprite = SpriteAt(keys, time_))
        if (Sprite* shown = target.Get<Sprite>()) shown->name = *sprite;
}

}  // namespace engine
