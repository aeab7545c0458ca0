/*
 * Handles a tap on a level's step, whose object name is the level number. Awake looks up the map
 * and the daily task; OnClick then selects the level, reports it, moves the leaderboard panel if
 * it is closed, and opens at most one window. The checks run in order of priority: no life left,
 * then the daily task, then the ordinary start window.
 */
#include "meta/map/step.h"

#include "core/game/game_manager.h"
#include "core/roles/daily_task.h"
#include "core/roles/leaderboard_panel.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/map/map.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "table/level.h"

namespace meta {

void Step::Awake() {
    if (engine::Object* map = scene().Find(Map::MAP_WINDOW)) m_map = engine::Ref<Map>::Of(map->Get<Map>());
    dRController = engine::Ref<core::DailyTask>::Of(scene().FindOfType<core::DailyTask>());
}

void Step::OnClick() {
    // A step without a Button component still reacts; only a disabled button stops the tap.
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    int level = 0;
    try {
        level = std::stoi(object().name());
    } catch (const std::exception&) {
        // A name that does not begin with a number, or one too large for an int, ends the tap
        // before anything has changed.
        return;
    }
    if (Map* map = m_map.TryGet())
        if (table::Level* screen = map->GetLevel()) screen->SetCurrentLevel(level);
    if (online::DevtodevTarnwick* analytics = online::DevtodevTarnwick::_instance) analytics->LevelSelection(level);
    if (engine::Object* button = scene().Find(Map::LEADERBOARD_BUTTON))
        if (auto* panel = button->Get<core::LeaderboardPanel>(); panel && !panel->open)
            panel->MoveLeaderboard(LEADERBOARD_SECONDS);

    core::GameManager* manager = core::GameManager::Instance();
    if (!manager) return;
    const engine::Object* bottle = scene().Find("MapBottle");
    const auto* sprite = bottle ? bottle->Get<engine::Sprite>() : nullptr;
    if (sprite && sprite->name == NO_LIFE_BOTTLE) {
        if (wndBuyLife) manager->AddWindow(wndBuyLife, false);
        return;
    }
    // The task may not have been in the scene when Awake ran, so it is looked up again.
    if (!dRController) dRController = engine::Ref<core::DailyTask>::Of(scene().FindOfType<core::DailyTask>());
    if (core::DailyTask* task = dRController.TryGet();
        task && object().name() == std::to_string(task->drStartShowLevel)) {
        task->DRPopUpShow();
        return;
    }
    if (wndStartLevel) manager->AddWindow(wndStartLevel, false);
}

}  // namespace meta
