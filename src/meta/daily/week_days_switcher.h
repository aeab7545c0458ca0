#pragma once
/// A weekday tab of the developers' panel: it makes its day the task's day, so that each day's task can be tried.
#include "engine/component.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"

namespace meta {

class DRController;

class WeekDaysSwitcher : public engine::Component {
  public:
    /// Sunday = 0.
    int Day = 0;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Label> label;
    /// The tab's look as another day and as the task's day.
    std::string normalSprite = "wnd_leaderboard_bookmark1";
    std::string currentSprite = "wnd_leaderboard_bookmark2";

    void OnClick() override;
    /// Draws the tab as the task's day or not.
    void Draw(bool current);

  protected:
    void OnEnable() override;

  private:
    DRController* drController() const;
};

}  // namespace meta
