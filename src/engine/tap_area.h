#pragma once
/// The part of an object that takes taps: a rectangle in the object's local units. A tap goes to the topmost
/// area under it, and to no other; an area whose object is invisible (alpha 0) or that is disabled takes none.
#include "engine/component.h"

namespace engine {

class TapArea : public Component {
  public:
    TapArea() = default;
    explicit TapArea(Vec2 areaSize, Vec2 areaCentre = {}) : size(areaSize), centre(areaCentre) {}
    Vec2 size{100, 100};
    Vec2 centre;
};

}  // namespace engine
