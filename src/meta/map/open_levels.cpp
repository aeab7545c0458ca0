/*
 * Carries out the two developer commands: one is handed on to the Map component, the other works
 * directly on the listed test blocks, and whatever is missing is skipped.
 */
#include "meta/map/open_levels.h"

#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/map/map.h"

namespace meta {

void OpenLevels::OpenTheLevel() {
    if (engine::Object* screen = map.TryGet())
        if (auto* shown = screen->Get<Map>()) shown->DEVELOPER_OpenLevelAll();
}

void OpenLevels::BreakChains() {
    for (const auto& block : blocks) {
        engine::Object* area = block.TryGet();
        if (!area) continue;
        if (auto* tap = area->Get<engine::TapArea>()) tap->SetEnabled(true);
        if (auto* sprite = area->GetInChildren<engine::Sprite>(true)) {
            sprite->name = "but_numb_card";
            // The sprite may sit on a child with a tap area of its own, which needs enabling as
            // well.
            if (auto* own = sprite->object().Get<engine::TapArea>()) own->SetEnabled(true);
        }
    }
}

}  // namespace meta
