#pragma once
/// Code-run tweens: at most one per object and property. A new tween starts from the current value and drops
/// the old one with its callback; a tween of 0 s finishes at once; tweens pause while their object is inactive.
/// A callback lapses when its owner, or the tweened object, is gone.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

class Object;
class Component;

enum class TweenProperty { Position, Scale, Alpha, Rotation };
enum class Ease { Linear, InOut, Out, In };

float Eased(Ease ease, float t);

/// What runs when a tween ends: an action and, optionally, the component it belongs to.
class Done {
  public:
    Done() = default;
    Done(std::function<void()> action) : action_(std::move(action)) {}
    Done(Component& owner, std::function<void()> action);
    void operator()() const;
    explicit operator bool() const { return static_cast<bool>(action_); }

  private:
    std::weak_ptr<Component> owner_;
    bool owned_ = false;
    std::function<void()> action_;
};

class Tweens {
  public:
    void Start(Object& target, TweenProperty property, Vec3 to, double seconds, Ease ease, Done done);
    void Stop(const Object& target, TweenProperty property);
    void StopAll(const Object& target);
    bool IsRunning(const Object& target, TweenProperty property) const;
    /// Moves every running tween on; the callbacks of those that end run guarded by the scene.
    void Advance(double seconds, class Scene& scene);
    void Clear() { tweens_.clear(); }
    /// A property's value on an object; alpha and rotation are in x.
    static Vec3 Read(const Object& target, TweenProperty property);
    static void Write(Object& target, TweenProperty property, Vec3 value);

  private:
    struct Tween {
        std::weak_ptr<Object> target;
        const Object* key;
        TweenProperty property;
        Vec3 from, to;
        double seconds, elapsed;
        Ease ease;
        Done done;
        bool finished = false;
    };
    std::vector<Tween> tweens_;
};

void TweenPosition(Object& target, Vec3 to, double seconds, Done done = {}, Ease ease = Ease::InOut);
void TweenScale(Object& target, Vec3 to, double seconds, Done done = {}, Ease ease = Ease::InOut);
void TweenScale(Object& target, float to, double seconds, Done done = {}, Ease ease = Ease::InOut);
void TweenAlpha(Object& target, float to, double seconds, Done done = {}, Ease ease = Ease::Linear);
void TweenRotation(Object& target, float degrees, double seconds, Done done = {}, Ease ease = Ease::InOut);

}  // namespace engine
