#pragma once
/// A rectangle that tells, once a frame, which trigger bodies have left it: each body that was inside is reported
/// once to `onExit` when it no longer touches the rectangle. A body that has never been inside is not reported.
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {

class Object;

class TriggerArea : public Component {
  public:
    TriggerArea() = default;
    explicit TriggerArea(Vec2 areaSize, Vec2 areaCentre = {}) : size(areaSize), centre(areaCentre) {}

    /// In local units.
    Vec2 size{100, 100};
    Vec2 centre;
    std::vector<std::function<void(Object&)>> onExit;

  protected:
    void LateUpdate() override;
    void OnDisable() override { inside_.clear(); }

  private:
    std::vector<std::weak_ptr<Object>> inside_;
};

}  // namespace engine
