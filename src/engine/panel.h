#pragma once
/// A panel groups what is drawn below it: panels draw in order of their depth, and within a panel widgets draw
/// by their object's depth. A clipping panel shows, and takes taps, only inside its rectangle.
#include "engine/component.h"

namespace engine {

class Panel : public Component {
  public:
    int panelDepth = 0;
    bool clip = false;
    Rect clipRect;  // in the panel object's local units

    const Panel* AsPanel() const override { return this; }
};

}  // namespace engine
