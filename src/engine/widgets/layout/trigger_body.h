#pragma once
/// Marks an object that trigger areas watch: a rectangle of `size` local units around it, or its origin alone.
#include "engine/component.h"

namespace engine {

class TriggerBody : public Component {
  public:
    TriggerBody() = default;
    explicit TriggerBody(Vec2 bodySize) : size(bodySize) {}
    Vec2 size;
};

}  // namespace engine
