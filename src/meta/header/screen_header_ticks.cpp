// The header's two ticks: the life countdown, which has the store recompute the lives every half minute, and the
// promotion countdowns, which ask the server again at each whole minute, when a countdown ends and every 300 ticks.
#include "core/player/social_manager.h"
#include "meta/header/screen_header.h"

namespace meta {
namespace {

constexpr int LIVES_ASK_EVERY = 30;
constexpr int LIVES_NOT_ASKED_AT = 600;
constexpr float ACTION_ASK_AFTER_TICKS = 300;
constexpr int ACTION_ASK_EVERY = 60;

}  // namespace

engine::Routine ScreenHeader::TimerLife() {
    for (;;) {
        co_await engine::Seconds(TICK_SECONDS);
        if (secondsTimer <= 0) continue;
        secondsTimer -= 1;
        if (engine::Label* countdown = lifeTimerLabel.TryGet()) countdown->text = LifeTime(secondsTimer);
        const int whole = static_cast<int>(secondsTimer);
        if (whole % LIVES_ASK_EVERY == 0 && whole != LIVES_NOT_ASKED_AT && lifeData) {
            if (core::SocialManager* store = core::SocialManager::Instance) store->LifeData(0);
            lifeData = false;
        }
    }
}

engine::Routine ScreenHeader::TimerAction() {
    for (;;) {
        co_await engine::Seconds(TICK_SECONDS);
        core::SocialManager* store = core::SocialManager::Instance;
        const auto ask = [&] {
            if (store) store->ActionTimer();
            actData = false;
        };
        actSecondsTimerListener += 1;
        if (actSecondsTimerListener >= ACTION_ASK_AFTER_TICKS && actData) {
            ask();
            actSecondsTimerListener = 0;
            continue;
        }
        if (actSecondsTimer <= 0) continue;
        actSecondsTimer -= 1;
        ShowSlot(0, actSecondsTimer);
        if (actSecondsTimer2 > 0) {
            actSecondsTimer2 -= 1;
            ShowSlot(1, actSecondsTimer2);
            if (actSecondsTimer2 <= 0 && actData) ask();
        }
        if (static_cast<int>(actSecondsTimer) % ACTION_ASK_EVERY == 0 && actData) ask();
    }
}

}  // namespace meta
