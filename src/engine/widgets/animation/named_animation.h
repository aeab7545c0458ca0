#pragma once
/// An animator: named clips of keyframes that move, scale, fade, turn or re-sprite its object. One clip plays at a
/// time, at `speed`; boolean parameters pick clips through rules, as a pointer that ticks while "Play" is set.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

/// One keyframe: the properties it names are reached at `time` seconds into the clip.
struct AnimationKey {
    float time = 0;
    std::optional<Vec3> position, scale;
    std::optional<float> alpha, rotation;
    std::optional<std::string> sprite;
};

struct AnimationClip {
    std::vector<AnimationKey> keys;  // by time
    bool loop = false;
    float length() const { return keys.empty() ? 0 : keys.back().time; }
};

/// Setting `parameter` to `value` plays `clip`.
struct ClipRule {
    std::string parameter;
    bool value = true;
    std::string clip;
};

class NamedAnimation : public Component {
  public:
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<ClipRule> rules;
    /// Played when the object becomes active and nothing plays yet.
    std::string defaultClip;
    float speed = 1;

    /// Plays a clip from its start.
    void Play(std::string_view clip);
    /// Plays a clip unless it is already the one playing.
    void CrossFade(std::string_view clip);
    const std::string& current() const { return current_; }
    /// The named clip (or, without a name, the current one) has not yet reached its end; a loop never does.
    bool IsPlaying(std::string_view clip = {}) const;
    float time() const { return time_; }

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Apply();

    std::string current_;
    float time_ = 0;
    bool running_ = false;
    std::map<std::string, bool, std::less<>> parameters_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
