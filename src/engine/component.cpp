/*
 * Passes a component's requests to its object's scene, which keeps the clock, routines and delayed
 * calls. The object pointer is used unchecked, so these methods need a component already attached
 * to an object.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

Scene& Component::scene() const {
    return object_->scene();
}

const Clock& Component::clock() const {
    return object_->scene().clock();
}

bool Component::isActiveAndEnabled() const {
    return !gone_ && enabled_ && object_->activeInHierarchy();
}

bool Component::BackKeyPressed() const {
    // The comparison is strict: a component enabled in frame 10 first hears the key in frame 11.
    return scene().backPressed() && enableCalled_ && enabledFrame_ < clock().frame();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The scene is told after the switch has changed, and only on a real change.
    scene().ComponentSwitched(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // Returns 0 without starting anything when the object is inactive or being destroyed.
    if (!object_->activeInHierarchy() || object_->IsDestroying()) return 0;
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return scene().routines().IsRunning(id);
}

void Component::Invoke(std::function<void()> action, double seconds) {
    scene().AddInvoke(*this, std::move(action), seconds);
}

void Component::CancelInvokes() {
    scene().CancelInvokes(*this);
}

}  // namespace engine
