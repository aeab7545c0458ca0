#pragma once
/// Behaviour attached to an object. The scene calls Awake once, OnEnable and OnDisable as the object becomes
/// active or not, Start once at the beginning of the frame after it was enabled, Update every frame from the
/// next frame on, and OnDestroy when the object goes. Routines and delayed calls belong to their component.
#include <concepts>
#include <functional>
#include <memory>

#include "engine/clock.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Object;
class Scene;
class Drawable;
class Panel;

class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Scene& scene() const;
    const Clock& clock() const;

    /// The component's own switch; a disabled component gets no Update and no taps.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// The back key went down in this frame, and this component was enabled before the frame: so a window that
    /// the press itself opened does not hear it.
    bool BackKeyPressed() const;
    bool IsGone() const { return gone_; }

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    /// Calls `action` after `seconds` of game time, unless this component is destroyed first.
    void Invoke(std::function<void()> action, double seconds);
    void CancelInvokes();

    std::shared_ptr<Component> SharedFromThis() { return shared_from_this(); }

    /// The component as the drawing walk sees it, so that the walk of every frame needs no cast.
    virtual const Drawable* AsDrawable() const { return nullptr; }
    virtual const Panel* AsPanel() const { return nullptr; }

    // Tap events, sent by the scene to every component of the tapped object.
    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnScroll(float /*delta*/) {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Object;
    friend class Scene;

    /// Whether T has an Update or LateUpdate of its own. One that only inherits this class's, which does nothing,
    /// is named here with this class's type; one of its own is of another type or, protected in T, cannot be
    /// named here at all.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        return !requires {
            { &T::Update } -> std::same_as<void (Component::*)()>;
        };
    }
    template <class T>
    static constexpr bool HasOwnLateUpdate() {
        return !requires {
            { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
        };
    }

    Object* object_ = nullptr;
    // Asked once for each type as a component is added: the update rounds queue only what has something to run.
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool gone_ = false;
    std::uint64_t enabledFrame_ = 0;
};

/// A handle to a component of type T.
template <class T>
Ref<T> RefTo(T& component) {
    return Ref<T>(std::static_pointer_cast<T>(component.SharedFromThis()));
}

}  // namespace engine
