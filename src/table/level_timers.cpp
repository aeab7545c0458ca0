// The screen's countdowns: the lives loop and the promotion loop, each a single loop that ticks every 0.97 s while
// the screen is shown, the offer check seven seconds into a level, and the pulse of an announced star.
#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/widgets/animation/tweener.h"
#include "table/level.h"
#include "table/roles/level_ads.h"

namespace table {
namespace {

constexpr double TICK_SECONDS = 0.97;
/// The store is asked for fresh lives every half minute of the countdown, but at ten minutes.
constexpr int LIVES_ASK_EVERY = 30;
constexpr int LIVES_NOT_ASKED_AT = 600;
/// The promotion timers are asked for again every five minutes of ticks, and at each whole minute left.
constexpr float ACTION_ASK_AFTER_TICKS = 300;
constexpr int ACTION_ASK_EVERY = 60;
constexpr double OFFER_DELAY = 7;
constexpr double PULSE_SECONDS = 0.9;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int ANNOUNCE_GROUP = 0;

}  // namespace

std::string Level::HoursMinutesSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / SECONDS_PER_HOUR, whole % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                       whole % SECONDS_PER_MINUTE);
}

void Level::StartLivesLoop() {
    StopLivesLoop();
    livesLoop_ = StartRoutine(TimerLife());
}

void Level::StopLivesLoop() {
    if (livesLoop_) StopRoutine(*livesLoop_);
    livesLoop_.reset();
}

engine::Routine Level::TimerLife() {
    for (;;) {
        co_await engine::Seconds(TICK_SECONDS);
        if (secondsTimer <= 0) continue;
        secondsTimer -= 1;
        if (engine::Label* countdown = lifeTimerLabel.TryGet()) countdown->text = MinutesSeconds(secondsTimer);
        const int whole = static_cast<int>(secondsTimer);
        if (whole % LIVES_ASK_EVERY == 0 && whole != LIVES_NOT_ASKED_AT && lifeData && !lifeDataEnd) {
            if (core::SocialManager* store = core::SocialManager::Instance) store->LifeData(0);
            lifeData = false;
        }
    }
}

void Level::InitActionTimer() {
    actSecondsTimerListener = 0;
    actSecondsTimer = 0;
    if (actionLoop_) StopRoutine(*actionLoop_);
    actionLoop_.reset();
    if (core::SocialManager* store = core::SocialManager::Instance) store->ActionTimer();
    actData = false;
}

void Level::UpdateActionTimer() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (actData || !store || store->action_timer == -1) return;
    if (store->action_timer != 0) {
        actSecondsTimer = static_cast<float>(store->action_timer);
        ShowActionTime();
    } else {
        // The promotion has ended.
        store->ActionData["0"].Code = core::ActionCode::None;
    }
    StartActionLoop();
    actData = true;
}

void Level::StartActionLoop() {
    if (actionLoop_) StopRoutine(*actionLoop_);
    actionLoop_ = StartRoutine(TimerAction());
}

void Level::ShowActionTime() const {
    const std::string shown = HoursMinutesSeconds(actSecondsTimer);
    for (std::string_view name : {"TimerBeginner", "TimerLoseWnd"})
        if (engine::Object* timer = scene().Find(name))
            if (auto* label = timer->Get<engine::Label>()) label->text = shown;
}

engine::Routine Level::TimerAction() {
    for (;;) {
        co_await engine::Seconds(TICK_SECONDS);
        core::SocialManager* store = core::SocialManager::Instance;
        actSecondsTimerListener += 1;
        if (actSecondsTimerListener >= ACTION_ASK_AFTER_TICKS && actData) {
            if (store) store->ActionTimer();
            actData = false;
            actSecondsTimerListener = 0;
        } else if (actSecondsTimer > 0) {
            actSecondsTimer -= 1;
            ShowActionTime();
            if (static_cast<int>(actSecondsTimer) % ACTION_ASK_EVERY == 0 && actData) {
                if (store) store->ActionTimer();
                actData = false;
            }
        }
    }
}

engine::Routine Level::ShowOffer() {
    co_await engine::Seconds(OFFER_DELAY);
    using core::GameManager;
    if (GameManager::is_story || GameManager::is_shop || GameManager::is_second_popup || GameManager::is_popup)
        co_return;
    if (auto* offers = scene().FindOfType<Offers>()) offers->TryActivateOffer();
}

engine::Routine Level::TweenReverse(engine::Ref<engine::Object> announced) {
    co_await engine::Seconds(PULSE_SECONDS);
    if (engine::Object* mark = announced.TryGet())
        for (auto* tween : mark->GetAll<engine::Tweener>())
            if (tween->group == ANNOUNCE_GROUP) tween->PlayReverse();
}

void Level::Announce(engine::Object& mark) {
    for (auto* tween : mark.GetAll<engine::Tweener>())
        if (tween->group == ANNOUNCE_GROUP) tween->PlayForward();
    StartRoutine(TweenReverse(mark.ref()));
}

}  // namespace table
