#pragma once
/// A list that scrolls inside a clipping panel on the same object: dragging moves the content, which keeps
/// going for a while after the finger lifts and springs back when pulled past an end; the mouse wheel and code
/// move it too. Children that take taps carry DragScrollView so that dragging them scrolls the list.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

class Object;

class ScrollView : public Component {
  public:
    enum class Movement { Vertical, Horizontal };
    /// How far, in canvas units, a press must move to count as a drag rather than a tap.
    static constexpr float DRAG_THRESHOLD = 12;

    Movement movement = Movement::Vertical;
    /// The child that moves; the first child when not set.
    Ref<Object> content;
    /// How quickly the coasting slows down, per second.
    float damping = 4;
    /// How quickly the content springs back inside, per second.
    float spring = 14;
    /// Local units per notch of the wheel.
    float wheelStep = 120;

    /// The content's place along the scrolling axis, from 0 at the start; kept within the ends.
    float offset() const;
    void ScrollTo(float offset);
    /// 0 at the start, 1 at the end.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Coasting or springing back.
    bool isMoving() const { return velocity_ != 0 || !InsideEnds(); }

    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;
    void OnScroll(float delta) override;

  protected:
    void Update() override;
    void OnDisable() override { pressed_ = false; }

  private:
    struct Ends {
        float start, end;
    };
    Object* Content() const;
    Ends Limits() const;
    float Along() const;
    void SetAlong(float value);
    bool InsideEnds() const;

    bool pressed_ = false;
    float velocity_ = 0;  // local units per second along the axis
    float frameDrag_ = 0;
};

}  // namespace engine
