#include "core/layout/reposition_layout.h"

#include "engine/tap_area.h"

namespace core {

void RepositionLayout::Start() {
    table = engine::Ref<engine::Layout>::Of(object().Get<engine::Layout>());
}

void RepositionLayout::InvokeReposition() {
    for (const double delay : DELAYS)
        Invoke([this] { Reposition(); }, delay);
}

void RepositionLayout::Reposition() {
    engine::Layout* layout = table.TryGet();
    if (!layout) return;
    if (const engine::Object* centre = center.TryGet()) object().SetPosition(centre->position());
    layout->Reposition();
    const auto areas = layout->object().GetAllInChildren<engine::TapArea>();
    int active = 0;
    for (const engine::TapArea* area : areas)
        if (area->enabled()) ++active;
    if (active >= CROWDED) object().SetLocalScale({CROWDED_SCALE, CROWDED_SCALE, 0});
}

}  // namespace core
