/*
 * Counts the object's live, active children on each LateUpdate and has the layout place them again
 * when that number changes.
 */
#include "scene/table/reflow_row.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/widgets/layout/layout.h"

namespace scene {

void ReflowRow::LateUpdate() {
    const auto& children = object().children();
    const auto shown = static_cast<std::size_t>(
        std::ranges::count_if(children, [](const auto& child) { return child->activeSelf() && !child->IsGone(); }));
    // shown_ starts at 0, so the first visible child already triggers a layout.
    if (shown == shown_) return;
    shown_ = shown;
    if (auto* layout = object().Get<engine::Layout>()) layout->Reposition();
}

}  // namespace scene
