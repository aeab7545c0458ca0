#pragma once
/// Re-lays the table layout on its object whenever one of its buttons is shown or hidden, so that a row of boosters
/// or magic cards stays centred and without gaps however many of them a level uses.
#include <cstddef>

#include "engine/component.h"

namespace scene {

class ReflowRow : public engine::Component {
  protected:
    void LateUpdate() override;

  private:
    std::size_t shown_ = 0;
};

}  // namespace scene
