#pragma once
/// What the table and the grid share: they place their active children when they start, when asked
/// (`Reposition`), and in the next frame after `repositionNow` is set. Inactive children are skipped.
#include "engine/component.h"

namespace engine {

class Layout : public Component {
  public:
    bool repositionNow = false;
    /// Centres the laid-out block on the object; otherwise it starts at the object and goes right and down.
    bool centred = true;

    virtual void Reposition() = 0;

  protected:
    void Start() override { Reposition(); }
    void Update() override {
        if (!repositionNow) return;
        repositionNow = false;
        Reposition();
    }
};

}  // namespace engine
