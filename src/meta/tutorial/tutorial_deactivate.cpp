/*
 * Hands the tap to the tutorial found among its parents; with no tutorial or no known level, the
 * tap does nothing.
 */
#include "meta/tutorial/tutorial_deactivate.h"

#include "meta/tutorial/tutorial_activate.h"
#include "table/level.h"

namespace meta {

void TutorialDeactivate::OnClick() {
    TutorialActivate* tutorial = object().GetInParent<TutorialActivate>();
    if (!tutorial) return;
    const table::Level* screen = tutorial->level.TryGet();
    if (screen && !tutorial->ClosingByCard(screen->CurrentLevel())) tutorial->CloseTutorial();
}

}  // namespace meta
