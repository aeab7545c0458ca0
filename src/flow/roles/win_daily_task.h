#pragma once
/// The daily weekday task as the win window leads to it: after the win of level 10 its window opens and the task
/// is set up for today. The task itself lives with the meta-game.
#include "table/roles/level_daily_task.h"

namespace flow {

class WinDailyTask : public table::LevelDailyTask {
  public:
    /// Takes today's weekday; `isDebug` shows the task's button whatever the task's state.
    virtual void SwitchWeekDay(bool isDebug) = 0;
};

}  // namespace flow
