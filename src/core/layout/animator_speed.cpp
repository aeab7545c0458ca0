/*
 * Copies the speed into the animator once, at start; later changes to the field are not passed on.
 */
#include "core/layout/animator_speed.h"

#include "engine/object.h"

namespace core {

void AnimatorSpeed::Start() {
    animator = engine::Ref<engine::NamedAnimation>::Of(object().Get<engine::NamedAnimation>());
    if (engine::NamedAnimation* playing = animator.TryGet()) playing->speed = static_cast<float>(speed);
}

}  // namespace core
