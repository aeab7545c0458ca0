#pragma once
/// The daily task's mark on its step: shown on the step of the level at which the task is offered, so that the
/// player sees where the task's window opens.
#include "engine/component.h"

namespace meta {

class StepTaskMark : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace meta
