#pragma once
/// The daily weekday task as a won level counts towards it: whether today's task is done, from which next level
/// it counts, its progress and its window. The task itself lives with the meta-game.
#include "engine/component.h"

namespace table {

class DailyTask : public engine::Component {
  public:
    /// The saved record of the day's task.
    struct DRInfo {
        /// The day's task is done and its reward taken.
        bool isDRCompleat = false;
        /// Set to 0 by every deal; nothing reads it.
        int counter = 0;
    };

    DRInfo saveDR;
    /// The first next level at which the task counts and is offered.
    int drStartShowLevel = 11;
    /// Progress of the day's task; 1 or more when it is complete.
    float drProgressValue = 0;

    /// Adds one won level to the day's record and redraws the task's bar and button.
    virtual void DalyRewardCount(int goldCard, int blueCard, int countPackCard, bool is3Star, bool isNoFailAttempt) = 0;
    /// Opens the daily-task window; returns it, so that the caller can hide its close button.
    virtual engine::Object* DRPopUpShow() = 0;
};

}  // namespace table
