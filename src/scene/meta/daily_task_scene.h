#pragma once
/// The daily weekday task: its controller, its window "DaylyReward", the task's button that opens it, and the
/// weekday tabs of the developers' panel.
#include "engine/object.h"
#include "engine/template.h"

namespace table {
class Level;
}
namespace meta {
class DRController;
}

namespace scene {

inline constexpr const char* DAILY_TASK_WINDOW = "DaylyReward";
inline constexpr const char* DAILY_TASK_BUTTON = "DRButton";

/// `startWindow` and `buyLifeWindow` are the level start and buy-lives windows that the go-on route opens from the
/// map; either may be empty while those windows are not built.
engine::Template DailyTaskWindowTemplate(engine::Template startWindow = {}, engine::Template buyLifeWindow = {});
meta::DRController& BuildDailyTask(engine::Scene& scene, table::Level& level, engine::Template window);
/// The task's button (picture, countdown, target and bar) under `parent` at `at`, drawn and shown by the controller.
engine::Object& AddDailyTaskButton(engine::Object& parent, engine::Vec2 at, meta::DRController& task);
/// A row of seven weekday tabs under `panel` at `y`.
void AddWeekDayTabs(engine::Object& panel, float y);

}  // namespace scene
