#pragma once
/// Lets a child of a scroll view that takes taps (a button in a list) scroll the list when it is dragged: its
/// presses, drags and wheel turns go on to the nearest scroll view above it.
#include "engine/component.h"

namespace engine {

class ScrollView;

class DragScrollView : public Component {
  public:
    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;
    void OnScroll(float delta) override;

  private:
    ScrollView* Target() const;
};

}  // namespace engine
