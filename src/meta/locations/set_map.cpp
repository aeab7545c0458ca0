/*
 * Decides whether a location's button can be tapped and, on a tap, swaps the locations screen for
 * the map. Enabling the button works out its range of levels and applies the unlock rule to the
 * stars in the store. The tap passes the chosen location to the map through the store.
 */
#include "meta/locations/set_map.h"

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/leaderboard_panel.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "online/analytics/devtodev_tarnwick.h"

namespace meta {
namespace {

int LevelsInPack() {
    const core::GameManager* manager = core::GameManager::Instance();
    return manager ? manager->levelsInPack : static_cast<int>(core::GameManager::LEVELS_PER_LOCATION);
}

}  // namespace

bool SetMap::IsOpen(int location, int levelsInPack, const int* stars, int count) {
    if (location < 2) return true;
    // With 50 levels a pack, location 3 depends on level 100, so stars[99] must be above 0. A star
    // array too short to hold that entry leaves the location closed.
    const int lastBefore = levelsInPack * (location - 1);
    return lastBefore - 1 < count && stars[lastBefore - 1] > 0;
}

void SetMap::OnEnable() {
    // For location 2 with 50 levels a pack this gives 50 and 100, which OnClick reports as
    // "51_100".
    start_level = LevelsInPack() * (location - 1);
    last_level = location * LevelsInPack();
    engine::Object* icon = scene().Find(std::string(ICON_PREFIX) + std::to_string(location));
    mapIcon = icon ? icon->ref() : engine::Ref<engine::Object>();
    UpdateButton();
}

void SetMap::UpdateButton() {
    // The first location's button keeps what the scene gave it.
    const core::SocialManager* store = core::SocialManager::Instance;
    auto* button = object().Get<engine::Button>();
    if (location >= 2 && store && button)
        button->isEnabled =
            IsOpen(location, LevelsInPack(), store->stars.data(), static_cast<int>(store->stars.size()));
    // The lock follows the button's final state, and stays hidden if the object has no button.
    if (engine::Object* lock = object().FindChild(LOCK)) lock->SetActive(button && !button->isEnabled);
}

void SetMap::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    if (engine::Object* leaderboard = scene().Find(LEADERBOARD_BUTTON))
        if (auto* panel = leaderboard->Get<core::LeaderboardPanel>(); panel && !panel->open) panel->MoveLeaderboard(0);
    // Must come before the map is shown, because the map reads the store's location as it builds
    // itself.
    if (core::SocialManager* store = core::SocialManager::Instance) store->SaveLocation(location);
    if (engine::Object* shown = map.TryGet()) shown->SetActive(true);
    if (engine::Object* hidden = screen.TryGet()) hidden->SetActive(false);
    if (online::DevtodevTarnwick* analytics = online::DevtodevTarnwick::_instance)
        analytics->LevelsBlockSelection(std::to_string(start_level + 1) + "_" + std::to_string(last_level));
}

}  // namespace meta
