/*
 * Moves one content object along one axis between two ends. Along and SetAlong turn its local
 * position into a value that grows as the list scrolls on, whichever the axis, and Limits measures
 * the ends afresh at each call, so content that changes size needs no notice. While pressed,
 * OnDrag moves the content at once and adds the step to frameDrag_, which Update turns into
 * velocity_. After release Update either springs the content back inside or lets it coast on that
 * velocity.
 */
#include "engine/widgets/layout/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/layout/bounds.h"

namespace engine {
namespace {

constexpr float SLOWEST_COAST = 5;  // local units per second, below which coasting stops
constexpr float SETTLED = 0.5f;     // local units from an end at which a spring-back lands on it
constexpr float PULL_RESISTANCE = 0.5f;
constexpr float DRAG_SMOOTHING = 0.5f;

}  // namespace

// An object set in `content` wins; otherwise the first child is taken, whether active or not. Null
// when there is neither, which callers must expect.
Object* ScrollView::Content() const {
    if (Object* set = content.TryGet()) return set;
    const auto& children = object().children();
    return children.empty() ? nullptr : children.front().get();
}

float ScrollView::Along() const {
    const Object* moving = Content();
    if (!moving) return 0;
    const Vec3 at = moving->localPosition();
    // Scrolling on moves a vertical list up and a horizontal one left.
    return movement == Movement::Vertical ? at.y : -at.x;
}

void ScrollView::SetAlong(float value) {
    Object* moving = Content();
    if (!moving) return;
    Vec3 at = moving->localPosition();
    (movement == Movement::Vertical ? at.y : at.x) = movement == Movement::Vertical ? value : -value;
    moving->SetLocalPosition(at);
}

// The window is the clipping panel's rectangle, or else the tap area's. Content with nothing to
// measure gets both ends at 0.
ScrollView::Ends ScrollView::Limits() const {
    const Object* moving = Content();
    Rect view;
    if (const Panel* panel = object().Get<Panel>(); panel && panel->clip)
        view = panel->clipRect;
    else if (const TapArea* area = object().Get<TapArea>())
        view = Rect::Around(area->centre, area->size);
    const auto bounds = moving ? BoundsInParent(*moving) : std::nullopt;
    if (!bounds) return {0, 0};
    // The content's extent around its own origin, so that the ends do not depend on where it is now.
    const Vec3 at = moving->localPosition();
    const Rect extent{bounds->x - at.x, bounds->y - at.y, bounds->width, bounds->height};
    // The start is where the content's leading edge meets the window's, the end where the trailing
    // edges meet. A window from -200 to 200 and content reaching from -1000 to 0 around its origin
    // give 200 and 800, so 600 units of travel.
    const float start =
        movement == Movement::Vertical ? view.y + view.height - (extent.y + extent.height) : -(view.x - extent.x);
    const float end =
        movement == Movement::Vertical ? view.y - extent.y : -(view.x + view.width - (extent.x + extent.width));
    // Content shorter than the window would put the end before the start; raising it to the start
    // pins such content there and keeps the bounds valid for std::clamp.
    return {start, std::max(start, end)};
}

bool ScrollView::InsideEnds() const {
    const Ends ends = Limits();
    const float along = Along();
    return along >= ends.start && along <= ends.end;
}

float ScrollView::offset() const {
    return Along() - Limits().start;
}

void ScrollView::ScrollTo(float to) {
    const Ends ends = Limits();
    velocity_ = 0;
    SetAlong(std::clamp(ends.start + to, ends.start, ends.end));
}

float ScrollView::normalizedPosition() const {
    const Ends ends = Limits();
    // With no room to scroll the two ends are equal, and 0 is returned instead of dividing by
    // zero.
    return ends.end == ends.start ? 0 : (Along() - ends.start) / (ends.end - ends.start);
}

void ScrollView::SetNormalizedPosition(float position) {
    const Ends ends = Limits();
    ScrollTo(std::clamp(position, 0.f, 1.f) * (ends.end - ends.start));
}

void ScrollView::OnPress(bool down) {
    pressed_ = down;
    if (!down) return;
    velocity_ = 0;
    frameDrag_ = 0;
}

void ScrollView::OnDrag(Vec2 delta) {
    const Vec3 scale = object().lossyScale();
    // The drag is divided by the object's scale to get local units: 30 at a scale of 1.5 moves the
    // content by 20. A zero scale gives no movement.
    const float along = movement == Movement::Vertical ? (scale.y == 0 ? 0 : delta.y / scale.y)
                                                       : (scale.x == 0 ? 0 : -delta.x / scale.x);
    const float step = InsideEnds() ? along : along * PULL_RESISTANCE;
    frameDrag_ += step;
    SetAlong(Along() + step);
}

void ScrollView::OnScroll(float delta) {
    // A notch up shows what lies towards the start.
    ScrollTo(offset() - delta * wheelStep);
}

void ScrollView::Update() {
    const float dt = static_cast<float>(clock().deltaTime());
    // Without elapsed time nothing moves, and the division by dt below needs it above zero.
    if (dt <= 0) return;
    if (pressed_) {
        // Half of the old speed and half of this frame's are mixed, so one uneven frame does not
        // decide the throw. Ten units in 0.02 s are 500 per second: from rest this gives 250, then
        // 375. A finger held still halves the speed each frame.
        velocity_ = Lerp(velocity_, frameDrag_ / dt, DRAG_SMOOTHING);
        frameDrag_ = 0;
        return;
    }
    const Ends ends = Limits();
    const float along = Along();
    if (along < ends.start || along > ends.end) {
        velocity_ = 0;
        const float target = std::clamp(along, ends.start, ends.end);
        // The exponential makes the pull independent of the frame rate. With spring 14 and a frame
        // of 1/60 s about 21% of the distance goes, so 100 units outside become about 79.
        const float next = along + (target - along) * (1 - std::exp(-spring * dt));
        // The approach alone would take very long to arrive, so the last half unit is jumped and
        // isMoving can turn false.
        SetAlong(std::abs(target - next) < SETTLED ? target : next);
        return;
    }
    if (velocity_ == 0) return;
    const float next = along + velocity_ * dt;
    velocity_ *= std::exp(-damping * dt);
    if (std::abs(velocity_) < SLOWEST_COAST) velocity_ = 0;
    // Coasting stops at an end rather than running past it.
    if (next < ends.start || next > ends.end) velocity_ = 0;
    SetAlong(std::clamp(next, ends.start, ends.end));
}

}  // namespace engine
