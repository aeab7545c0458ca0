#include "meta/map/step_trail.h"

#include "engine/object.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/map/map.h"
#include "meta/map/map_path.h"

namespace meta {

void StepTrail::Start() {
    engine::Object* made = object().parent();
    if (!made) return;
    int level = 0;
    try {
        level = std::stoi(made->name());
    } catch (const std::exception&) {
        return;
    }
    const int p = (level - 1) % levelsInPack + 1;
    // The first step of a location has no step before it.
    if (p <= 1) return;
    const engine::Vec2 from = StepOffset(p - 1);
    const std::string name = std::string(Map::BREADCRUMBS) + std::to_string(level);
    for (int mark = 1; mark <= MARKS; ++mark) {
        // Evenly over the middle of the way, clear of both stones.
        const float share =
            FIRST_SHARE + (LAST_SHARE - FIRST_SHARE) * static_cast<float>(mark - 1) / static_cast<float>(MARKS - 1);
        engine::Object& dot = object().AddChild(name);
        dot.SetLocalPosition({-from.x * share, -from.y * share, 0});
        dot.SetDepth(depth);
        dot.Add<engine::Sprite>("breadcrumbs_disabled");
    }
}

}  // namespace meta
