#pragma once
/// Sets the playback speed of its object's animator when it starts.
#include "engine/component.h"
#include "engine/widgets/animation/named_animation.h"

namespace core {

class AnimatorSpeed : public engine::Component {
  public:
    int speed = 1;
    engine::Ref<engine::NamedAnimation> animator;

  protected:
    void Start() override;
};

}  // namespace core
