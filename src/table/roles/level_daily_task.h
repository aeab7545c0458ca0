#pragma once
/// The daily weekday task as a won level counts towards it, on top of what the start menu asks of it: the deal
/// clears the record's counter, a first win adds to the day's record, and a completed task's window follows the
/// win. The task itself lives with the meta-game.
#include "core/roles/daily_task.h"

namespace table {

class LevelDailyTask : public core::DailyTask {
  public:
    /// Progress of the day's task; 1 or more when it is complete.
    float drProgressValue = 0;

    /// Sets the record's counter to 0, as every deal does; nothing reads it.
    virtual void ClearCounter() = 0;
    /// Adds one won level to the day's record and redraws the task's bar and button.
    virtual void DalyRewardCount(int goldCard, int blueCard, int countPackCard, bool is3Star, bool isNoFailAttempt) = 0;
};

}  // namespace table
