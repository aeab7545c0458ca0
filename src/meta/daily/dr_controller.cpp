/*
 * Counts the weekday task's progress and keeps its button, countdown and stored record in step.
 * OnStart picks the weekday and loads the record, then SwitchWeekDay replaces a record of another
 * day and goes through StartDR to DalyRewardCount, which works out what is shown. Wins enter
 * through DalyRewardCount too. DAY and saveDR are the shared state: DAY chooses the task, so it
 * has to be set before SwitchWeekDay runs.
 */
#include "meta/daily/dr_controller.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/storage/player_prefs_extend.h"
#include "core/windows/add_window.h"
#include "engine/localization/localization_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "flow/roles/levels_opener.h"
#include "platform/services.h"
#include "table/level.h"

namespace meta {
namespace {

constexpr int SECONDS_IN_HOUR = 3600;
constexpr int SECONDS_IN_MINUTE = 60;
constexpr const char* LOCATIONS_SCREEN = "LocationsPanel";
constexpr const char* MAP_SCREEN = "MapWindow";

// Without a social manager the level is 1, which is below START_SHOW_LEVEL, so the task's button
// stays hidden.
int NextLevel() {
    return core::SocialManager::Instance ? core::SocialManager::Instance->next_level : 1;
}

std::string Translated(const std::string& term) {
    return engine::LocalizationStore::Instance().GetTermTranslation(term);
}

}  // namespace

int DRController::Today() {
    const platform::WallClock* clock = platform::Services::Current().clock;
    return clock ? clock->Now().weekday : 0;
}

// At midnight 86400 - 0 - 1 = 86399 gives "23:59:59", and at 23:59:59 the result is "00:00:00"; a
// negative rest is shown as zero.
std::string DRController::TimeLeft(int secondsSinceMidnight) {
    // The clock gives whole seconds and the time of day has a fraction besides, so the time left cut to whole
    // seconds is one less than the whole seconds to go.
    const int t = SECONDS_IN_DAY - secondsSinceMidnight - 1;
    const int shown = t > 0 ? t : 0;
    return fmt::format("{:02}:{:02}:{:02}", shown / SECONDS_IN_HOUR, shown % SECONDS_IN_HOUR / SECONDS_IN_MINUTE,
                       shown % SECONDS_IN_MINUTE);
}

void DRController::OnStart() {
    DAY = Today();
    drStartShowLevel = START_SHOW_LEVEL;
    LoadSavedData();
    SwitchWeekDay(false);
}

// Being const, it cannot fill saveDR, so before the first load it parses the stored text for this
// one answer.
bool DRController::IsDRCompleat() const {
    if (saveDR) return saveDR->isDRCompleat;
    return DRInfoFromJson(core::PlayerPrefsExtend::GetString(keySavingPP)).isDRCompleat;
}

// Loads the record on first use. The reference dies when saveDR is replaced, as SwitchWeekDay and
// MarkCollected do, so don't hold it across those calls.
DRInfo& DRController::Record() {
    if (!saveDR) LoadSavedData();
    return *saveDR;
}

void DRController::LoadSavedData() {
    saveDR = std::make_unique<DRInfo>(DRInfoFromJson(core::PlayerPrefsExtend::GetString(keySavingPP)));
}

void DRController::SaveDRInfoToPP() const {
    if (saveDR) core::PlayerPrefsExtend::SetString(keySavingPP, ToJson(*saveDR));
}

void DRController::SwitchWeekDay(bool isDebug) {
    try {
        DRInfo& record = Record();
        const std::string today = TaskOf(DAY).name;
        // Yesterday's collected mark is dropped before the button is decided; otherwise the button
        // would stay hidden on the new day.
        if (record.currentDay != today) record.isDRCompleat = false;
        ShowButton(isDebug || (!record.isDRCompleat && NextLevel() >= drStartShowLevel));
        // A record of another day, or a fresh one with an empty day name, gives way to zeroed
        // counts for today. The reference `record` must not be used after this.
        if (record.currentDay != today) {
            saveDR = std::make_unique<DRInfo>();
            saveDR->currentDay = today;
            SaveDRInfoToPP();
        }
        StartDR();
    } catch (const std::exception& failure) {
        engine::Log::Warning(fmt::format("<color=orange> DRController.SwitchWeekDay({}) {} </color>",
                                         isDebug ? "True" : "False", failure.what()));
    }
}

void DRController::StartDR() {
    // One countdown is enough: every one of them would write the same text.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(BeginTimer());
    if (!drConfig) drConfig = std::make_unique<DRConfig>();
    // Zeros and false add nothing to the record; the call only recomputes the config and the
    // button for the current DAY.
    DalyRewardCount(0, 0, 0, false, false);
}

// None of the weekday tasks reads this field, so clearing it leaves the day's progress as it is.
void DRController::ClearCounter() {
    Record().counter = 0;
    SaveDRInfoToPP();
}

// Every counter grows whatever the weekday, and gold cards and three-star wins each feed two of
// them. The day's task then picks its own counter through a pointer to member: on Monday 7 gold
// cards of 20 give 0.35 and "7 / 20".
void DRController::DalyRewardCount(int goldCard, int blueCard, int countPackCard, bool is3Star, bool isNoFailAttempt) {
    DRInfo& record = Record();
    record.goldCards += goldCard;
    record.sparePackCards += countPackCard;
    if (is3Star) ++record.passed3StarLevels;
    record.blueCard += blueCard;
    record.ledyBird += goldCard;
    if (isNoFailAttempt) ++record.successivelyPassedLevels;
    if (is3Star) ++record.gotGoldBars;
    // Reaching the start level shows the button at once, without waiting for the next
    // SwitchWeekDay.
    if (NextLevel() == drStartShowLevel && !record.isDRCompleat) ShowButton(true);

    const DayTask& day = TaskOf(DAY);
    const int progress = record.*day.progress;
    targetSum = day.target;
    drProgressValue = static_cast<float>(progress) / static_cast<float>(day.target);
    if (!drConfig) drConfig = std::make_unique<DRConfig>();
    DRConfig& config = *drConfig;
    config.logo = day.logo;
    config.logoMini = day.logoMini;
    config.logoBtn = day.logoBtn;
    config.aspectRatioLogo = day.aspectRatioLogo;
    config.aspectRatioLogoMini = day.aspectRatioLogoMini;
    config.logoNumber = day.target;
    config.title = Translated(TitleTerm(DAY));
    config.task = Translated(TaskTerm(DAY));
    config.progressBar = drProgressValue;
    config.progress = fmt::format("{} / {}", progress, day.target);
    FillFieldsDRButton();
    SaveDRInfoToPP();
}

void DRController::FillFieldsDRButton() {
    if (engine::Sprite* logo = logoDR.TryGet(); logo && drConfig) logo->name = drConfig->logoBtn;
    if (engine::Label* label = timer.TryGet()) label->text = timeLeftText;
    if (engine::Label* label = targetSumLable.TryGet()) label->text = std::to_string(targetSum);
    // The bar and the pick-up mark take turns: 19 of 20 is 0.95 and shows the bar, 20 of 20 is 1
    // and shows the mark.
    const bool reached = drProgressValue >= 1;
    if (engine::ProgressBar* bar = progrssBar.TryGet()) {
        bar->SetValue(drProgressValue);
        bar->object().SetActive(!reached);
    }
    if (engine::Object* mark = pickUp.TryGet()) mark->SetActive(reached);
}

engine::Routine DRController::BeginTimer() {
    while (true) {
        const platform::WallClock* clock = platform::Services::Current().clock;
        const platform::LocalTime now = clock ? clock->Now() : platform::LocalTime{};
        const int sinceMidnight = now.hour * SECONDS_IN_HOUR + now.minute * SECONDS_IN_MINUTE + now.second;
        timeLeftText = TimeLeft(sinceMidnight);
        if (engine::Label* label = timer.TryGet()) label->text = timeLeftText;
        co_await engine::Seconds(TIMER_TICK_SECONDS);
        // Tests the time read before the wait, so "00:00:00" stays up for one tick before the
        // routine ends. It runs again only when StartDR is called.
        if (SECONDS_IN_DAY - sinceMidnight - 1 <= 0) break;
    }
}

void DRController::DRPopUpShow() {
    if (core::GameManager* manager = core::GameManager::Instance())
        manager->AddWindow(taskWindow, false);
    else
        core::AddWindow(scene(), taskWindow, false);
}

void DRController::GoOnPlay() {
    if (engine::Object* locations = scene().Find(LOCATIONS_SCREEN)) locations->SetActive(false);
    table::Level* screen = level.TryGet();
    if (!screen) return;
    // The level is set before its screen is switched on, so that code run by the activation
    // already finds the new number.
    screen->SetCurrentLevel(NextLevel());
    screen->object().SetActive(true);
}

void DRController::ShowMapOnce() {
    // Removes its own listener first, so later closings of the task window do not bring the map up
    // again.
    core::EventManager::StopListening(core::WindowClosedEvent::DaylyReward,
                                      core::Listener(*this, &DRController::ShowMapOnce));
    if (scene().Find(MAP_SCREEN)) return;
    if (const auto* opener = scene().FindOfType<flow::LevelsOpener>())
        if (engine::Object* map = opener->map.TryGet()) map->SetActive(true);
}

void DRController::MarkCollected() {
    saveDR = std::make_unique<DRInfo>();
    saveDR->isDRCompleat = true;
    // With today's name in the record, SwitchWeekDay keeps the collected mark for the rest of the
    // day; an empty name would make it start the task over.
    saveDR->currentDay = TaskOf(DAY).name;
    ShowButton(false);
    SaveDRInfoToPP();
}

void DRController::ShowButton(bool shown) {
    if (engine::Object* button = drButton.TryGet()) button->SetActive(shown);
}

}  // namespace meta
