#pragma once
/// The daily weekday task as the start menu sees it: Play sets the day's task up and offers its window to a
/// returning player. The task controller itself lives with the meta-game.
#include "engine/component.h"

namespace core {

class DailyTask : public engine::Component {
  public:
    /// The first next level at which the task counts and is offered.
    int drStartShowLevel = 11;

    /// Takes today's weekday and loads the saved task; afterwards the two below are valid.
    virtual void OnStart() = 0;
    /// Whether the day's task is done and its reward taken (its saved record's isDRCompleat).
    virtual bool IsDRCompleat() const = 0;
    /// Opens the daily-task window.
    virtual void DRPopUpShow() = 0;
};

}  // namespace core
