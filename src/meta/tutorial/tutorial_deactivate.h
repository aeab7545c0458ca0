#pragma once
/// The tutorial's dimmer: a tap on it closes the step on show, unless the step closes by its card.
#include "engine/component.h"

namespace meta {

class TutorialDeactivate : public engine::Component {
  public:
    void OnClick() override;
};

}  // namespace meta
