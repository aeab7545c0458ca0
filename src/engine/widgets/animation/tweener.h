#pragma once
/// A template's own tween of one property of its object, with fixed ends: it plays once, loops or goes back and
/// forth, can be reset and reversed, and belongs to a group so that a set of them can be replayed together.
/// Several coexist on one object, and none disturbs the tweens that code starts.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/tweens.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Component {
  public:
    Tweener() = default;
    Tweener(TweenProperty tweened, Vec3 start, Vec3 end, double seconds)
        : property(tweened), from(start), to(end), duration(seconds) {}
    /// Alpha, rotation, or a scale that is the same on every axis.
    Tweener(TweenProperty tweened, float start, float end, double seconds);

    TweenProperty property = TweenProperty::Position;
    Vec3 from, to;
    double duration = 1;
    /// Waited before the tween moves, at the start and after each reset.
    double delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    int group = 0;
    /// Plays forward, from where it stands, whenever its object becomes active.
    bool playOnEnable = true;
    /// Runs when a tween of style Once reaches its end, either way.
    std::vector<std::function<void()>> onFinished;

    void PlayForward();
    void PlayReverse();
    /// Back to the start of the current direction, waiting its delay again.
    void ResetToBeginning();
    /// Puts the object at `factor` (0 at `from`, 1 at `to`) without changing whether it plays.
    void Sample(float factor);
    float factor() const { return factor_; }
    bool isPlaying() const { return playing_; }

    /// Resets every tweener of `group` on `object` to its start and plays it forward.
    static void ResetAndPlayForward(Object& object, int group);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Finish();

    float factor_ = 0;
    float direction_ = 1;
    bool playing_ = false;
    double waited_ = 0;
};

}  // namespace engine
