#pragma once
/// The daily weekday task: each day one task chosen by the local weekday, counted over the first wins from level 11
/// on, with a countdown to midnight and a reward of gold once the day's target is reached. It keeps the day's
/// record in the plain store, draws the task's button and opens the task's window.
#include <memory>
#include <string>

#include "engine/template.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/roles/win_daily_task.h"
#include "meta/daily/dr_config.h"
#include "meta/daily/dr_info.h"

namespace table {
class Level;
}

namespace meta {

class DRController : public flow::WinDailyTask {
  public:
    static constexpr std::string_view keySavingPP = "DailyRewardSaving";
    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr int START_SHOW_LEVEL = 11;
    static constexpr double TIMER_TICK_SECONDS = 0.9;

    std::unique_ptr<DRInfo> saveDR;
    std::unique_ptr<DRConfig> drConfig;
    /// The task window, "DaylyReward".
    engine::Template taskWindow;
    engine::Ref<table::Level> level;
    engine::Ref<engine::Object> drButton;
    engine::Ref<engine::Sprite> logoDR;
    engine::Ref<engine::Label> timer;
    engine::Ref<engine::Label> targetSumLable;
    engine::Ref<engine::ProgressBar> progrssBar;
    engine::Ref<engine::Object> pickUp;
    std::string timeLeftText;
    /// Today's weekday, Sunday = 0; taken from the clock at Play and changed by the weekday tabs.
    int DAY = 0;
    int targetSum = 0;

    void OnStart() override;
    bool IsDRCompleat() const override;
    void DRPopUpShow() override;
    void ClearCounter() override;
    void DalyRewardCount(int goldCard, int blueCard, int countPackCard, bool is3Star, bool isNoFailAttempt) override;
    void SwitchWeekDay(bool isDebug) override;

    void StartDR();
    void LoadSavedData();
    void SaveDRInfoToPP() const;
    void FillFieldsDRButton();
    /// The go-on route from the start menu and the locations screen: the next level is dealt at once.
    void GoOnPlay();
    /// Shows the map once, when the task window that was opened over the level screen has closed.
    void ShowMapOnce();
    /// Starts a fresh record for today, marked collected, after the reward was taken.
    void MarkCollected();
    /// The countdown text for a time of day: the time left until midnight as "hh:mm:ss".
    static std::string TimeLeft(int secondsSinceMidnight);
    /// The weekday of the local clock.
    static int Today();

  private:
    engine::Routine BeginTimer();
    void ShowButton(bool shown);
    DRInfo& Record();

    engine::RoutineId countdown_ = 0;
};

}  // namespace meta
