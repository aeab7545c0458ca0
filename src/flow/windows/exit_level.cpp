/*
 * Switches the continue offers on or off to fit two flags, and gives the level up from either of
 * two buttons. Both ways out set the level's exit flag before they call its exit; the window's own
 * button then also closes the window with its event.
 */
#include "flow/windows/exit_level.h"

#include <algorithm>

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/common/level_flow.h"

namespace flow {

const ExitLevel::OfferSet& ExitLevel::ChosenSet(bool isFreeON, bool isEvenCountLoose) const {
    if (isFreeON) return isEvenCountLoose ? setFree_ON_2 : setFree_ON_1;
    return isEvenCountLoose ? setFree_OFF_2 : setFree_OFF_1;
}

void ExitLevel::PackSet(bool isFreeON, bool isEvenCountLoose) {
    const OfferSet& chosen = ChosenSet(isFreeON, isEvenCountLoose);
    // Offers are matched by object name, so each pack's name must equal an entry of the sets. With
    // both flags true, only GoOn_X5Joker and GoOn_X5JokerFree stay on.
    for (const auto& pack : packs)
        if (engine::Object* offer = pack.TryGet())
            offer->SetActive(std::ranges::find(chosen, std::string_view(offer->name())) != chosen.end());
}

void ExitLevel::ExitLevelWindow() {
    if (table::Level* level = ActiveLevel(scene())) {
        level->exitLevel = true;
        level->ExitLevel(table::Level::GIVE_UP);
    }
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(true);
}

void GiveUp::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    table::Level* level = ActiveLevel(scene());
    if (!level) return;
    level->exitLevel = true;
    level->ExitLevel(table::Level::GIVE_UP);
}

}  // namespace flow
