/*
 * Passes presses, drags and wheel turns on to the nearest scroll view among the object's
 * ancestors. The handlers keep no state and look the target up at each event, so moving the object
 * under another list needs no update here.
 */
#include "engine/widgets/layout/drag_scroll_view.h"

#include "engine/object.h"
#include "engine/widgets/layout/scroll_view.h"

namespace engine {

ScrollView* DragScrollView::Target() const {
    // The scroll view's own object hears the tap itself.
    const Object* parent = object().parent();
    return parent ? parent->GetInParent<ScrollView>() : nullptr;
}

void DragScrollView::OnPress(bool down) {
    // With no scroll view above, or with one that is disabled or inactive, the event is dropped.
    if (ScrollView* scroll = Target(); scroll && scroll->isActiveAndEnabled()) scroll->OnPress(down);
}

void DragScrollView::OnDrag(Vec2 delta) {
    if (ScrollView* scroll = Target(); scroll && scroll->isActiveAndEnabled()) scroll->OnDrag(delta);
}

void DragScrollView::OnScroll(float delta) {
    if (ScrollView* scroll = Target(); scroll && scroll->isActiveAndEnabled()) scroll->OnScroll(delta);
}

}  // namespace engine
