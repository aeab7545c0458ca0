/*
 * Plays or halts one group of a star's tweens as the pointer comes and goes.
 */
#include "flow/windows/progress_bar_area.h"

#include "engine/widgets/animation/tweener.h"

namespace flow {

void ProgressBarArea::OnHover(bool isOver) {
    engine::Object* shown = star.TryGet();
    if (!shown) return;
    for (engine::Tweener* tween : shown->GetAll<engine::Tweener>()) {
        if (tween->group != STAR_TWEEN_GROUP) continue;
        if (isOver) {
            tween->SetEnabled(true);
            tween->PlayForward();
        } else {
            tween->SetEnabled(false);
        }
    }
    // A tween disabled midway leaves the star at its current scale, so the plain size is restored
    // here.
    if (!isOver) shown->SetLocalScale({1, 1, 1});
}

}  // namespace flow
