/*
 * Keeps the header's widgets in step with the player-state store by polling it each frame. For
 * lives, gold and promotions alike, a false data flag means that a new value is awaited, and -1 in
 * the store means that it hasn't come. Once it has, the matching update method draws it, sets the
 * flag and so rests until the flag is cleared again. The ticks, the return of focus and
 * ActionRefresh ask the store anew and clear the flags. Prepare looks up the two life labels that
 * the countdown writes to.
 */
#include "meta/header/screen_header.h"

#include <fmt/format.h>

#include <numeric>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "core/roles/leaderboard_panel.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "shop/promotion_action_activate.h"

namespace meta {
namespace {

constexpr float SHOWN = 1;
constexpr float HIDDEN = 0;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int STARS_PER_LEVEL = 3;

core::SocialManager* Store() {
    return core::SocialManager::Instance;
}

engine::Label* LabelOf(const engine::Scene& scene, std::string_view name) {
    // The map's name table leaves its second label of each slot empty, and those entries end here.
    if (name.empty()) return nullptr;
    engine::Object* object = scene.Find(name);
    return object ? object->Get<engine::Label>() : nullptr;
}

void SetAlpha(const engine::Ref<engine::Label>& label, float alpha) {
    if (engine::Label* shown = label.TryGet()) shown->object().SetAlpha(alpha);
}

void SetButton(engine::Object* object, std::string_view sprite, bool enabled) {
    if (!object) return;
    if (auto* button = object->Get<engine::Button>()) {
        button->normalSprite = std::string(sprite);
        button->isEnabled = enabled;
    }
}

}  // namespace

// Minutes are not wrapped into hours: 125 seconds give "02:05" and 3700 give "61:40". Fractions of
// a second are dropped.
std::string ScreenHeader::LifeTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
}

// Hours have no leading zero and no upper limit: 3725 seconds give "1:02:05" and 90000 give
// "25:00:00".
std::string ScreenHeader::ActionTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / SECONDS_PER_HOUR, whole % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                       whole % SECONDS_PER_MINUTE);
}

void ScreenHeader::OnEnable() {
    Listen(true);
}

void ScreenHeader::OnDisable() {
    Listen(false);
    // The ticks end with the screen; a new showing makes new ones.
    lifeTick_.reset();
    // An id left in place would keep the update methods from starting a new tick, as they do so
    // only while it is empty.
    actionTick_.reset();
}

void ScreenHeader::Listen(bool on) {
    for (std::string_view name : core::ServerResultEvent::REDRAWS) {
        // Adding and removing name the same object and method, so OnDisable takes away what
        // OnEnable registered.
        const core::Listener listener(*this, &ScreenHeader::InitInterface);
        if (on)
            core::EventManager::StartListening(name, listener);
        else
            core::EventManager::StopListening(name, listener);
    }
}

// Stops running ticks before forgetting their ids; a tick left running would count alongside its
// successor and make the time fall twice as fast. With both flags cleared, the next Update draws
// lives and promotions as soon as their values are there.
void ScreenHeader::Prepare() {
    secondsTimer = 0;
    if (lifeTick_) StopRoutine(*lifeTick_);
    lifeTick_.reset();
    const engine::Scene& on = scene();
    lifeTimerLabel = engine::Ref<engine::Label>::Of(LabelOf(on, names->countdown));
    lifeTimerFull = engine::Ref<engine::Label>::Of(LabelOf(on, names->full));
    lifeData = false;
    actSecondsTimer = actSecondsTimer2 = actSecondsTimerListener = 0;
    if (actionTick_) StopRoutine(*actionTick_);
    actionTick_.reset();
    if (core::SocialManager* store = Store()) store->ActionTimer();
    actData = false;
}

void ScreenHeader::InitInterface() {
    core::SocialManager* store = Store();
    if (!store) return;
    // Three levels with 3, 2 and 0 stars give "5/9".
    const int stars = std::accumulate(store->stars.begin(), store->stars.end(), 0);
    if (engine::Label* score = LabelOf(scene(), names->score))
        score->text = fmt::format("{}/{}", stars, STARS_PER_LEVEL * static_cast<int>(store->stars.size()));
    // While the gold is unknown the label keeps its last number instead of showing -1.
    if (store->gold != -1)
        if (engine::Label* money = LabelOf(scene(), names->money)) money->text = std::to_string(store->gold);
    if (onRefresh) onRefresh();
}

void ScreenHeader::Update() {
    // Runs once after login, as isLoggedNA is set right away; later redraws come from the server's
    // events.
    if (!isLoggedNA && core::GameServer::IsLoggedIn && loaded) {
        InitInterface();
        isLoggedNA = true;
    }
    UpdateLives();
    UpdateGold();
    UpdateActionTimers();
    const engine::FrameInput& input = scene().frameInput();
    if (input.focusChanged && input.focused) OnFocus();
}

// Counts as shown when content holds no live object, so a header that was given none still updates
// its bottle and button.
bool ScreenHeader::ContentShown() const {
    const engine::Object* shown = content.TryGet();
    return !content.weak().lock() || (shown && shown->activeInHierarchy());
}

void ScreenHeader::UpdateLives() {
    core::SocialManager* store = Store();
    if (lifeData || !store || store->life == -1) return;
    const bool touch = ContentShown();
    // While the content is hidden the button stays null, which SetButton accepts and ignores.
    engine::Object* lifeButton = touch ? scene().Find(names->lifeButton) : nullptr;
    if (touch)
        if (engine::Object* bottle = scene().Find(names->bottle))
            if (auto* sprite = bottle->Get<engine::Sprite>()) sprite->name = fmt::format("bottle_{}", store->life);
    // A timer other than 0 means a life is still on its way: 125 shows "02:05" and enables the
    // button. At 0 the full label takes the countdown's place and the button is disabled.
    if (store->life_timer != 0) {
        SetAlpha(lifeTimerFull, HIDDEN);
        SetButton(lifeButton, COUNTING_LIVES_SPRITE, true);
        SetAlpha(lifeTimerLabel, SHOWN);
        secondsTimer = static_cast<float>(store->life_timer);
        if (engine::Label* countdown = lifeTimerLabel.TryGet()) countdown->text = LifeTime(secondsTimer);
        // A tick that already runs is kept and simply goes on from the new secondsTimer; at 0 it
        // idles rather than ends.
        if (!lifeTick_) lifeTick_ = StartRoutine(TimerLife());
    } else {
        SetAlpha(lifeTimerLabel, HIDDEN);
        if (touch) SetAlpha(lifeTimerFull, SHOWN);
        SetButton(lifeButton, FULL_LIVES_SPRITE, false);
        secondsTimer = 0;
    }
    lifeData = true;
}

void ScreenHeader::UpdateGold() {
    core::SocialManager* store = Store();
    if (goldData || !store || store->gold == -1) return;
    if (engine::Label* money = LabelOf(scene(), names->money)) money->text = std::to_string(store->gold);
    goldData = true;
    // New gold makes the lives be asked for again, but only once the last answer was drawn.
    // UpdateLives has already run in this frame, so the redraw comes in a later one.
    if (lifeData && loaded) {
        store->LifeData(0);
        lifeData = false;
    }
    // goldData was just set, so the gift window is added once for each gold answer and not in
    // every frame.
    if (wndGiveGold && store->give_gold == 1)
        if (core::GameManager* manager = core::GameManager::Instance()) manager->AddWindow(wndGiveGold, false);
}

// Both screens name one label for both slots. Callers write slot 0 first, so while both promotions
// run that label shows the time of slot 1.
void ScreenHeader::ShowSlot(int slot, float seconds) const {
    const std::string shown = ActionTime(seconds);
    for (std::string_view name : slot == 0 ? names->slot0Labels : names->slot1Labels)
        if (engine::Label* label = LabelOf(scene(), name)) label->text = shown;
}

void ScreenHeader::ShowPromotionButton(const engine::Ref<engine::Object>& button, std::string_view code) const {
    engine::Object* object = button.TryGet();
    if (!object) return;
    const std::string sprite(code == core::ActionCode::StarGold ? STAR_GOLD_ACTION_ICON : ACTION_ICON);
    if (auto* picture = object->Get<engine::Sprite>()) picture->name = sprite;
    if (auto* tap = object->Get<engine::Button>()) tap->normalSprite = sprite;
    object->SetActive(true);
}

void ScreenHeader::HideButton(const engine::Ref<engine::Object>& button) const {
    if (engine::Object* object = button.TryGet()) object->SetActive(false);
}

// Applies the two promotion times once the first is no longer -1. Each slot that has run out gets
// the code None and, if it has a button, that button is hidden.
void ScreenHeader::UpdateActionTimers() {
    core::SocialManager* store = Store();
    if (actData || !store || store->action_timer == -1) return;
    const int first = store->action_timer;
    const int second = store->action_timer2;
    const auto endSecond = [&] {
        store->ActionData["1"].Code = std::string(core::ActionCode::None);
        actSecondsTimer2 = 0;
        HideButton(buttonAction2);
    };
    if (first != 0) {
        actSecondsTimer = static_cast<float>(first);
        ShowPromotionButton(buttonAction, store->ActionData["0"].Code);
        ShowSlot(0, actSecondsTimer);
        if (second != 0) {
            actSecondsTimer2 = static_cast<float>(second);
            ShowPromotionButton(buttonAction2, store->ActionData["1"].Code);
            ShowSlot(1, actSecondsTimer2);
        } else {
            endSecond();
        }
    } else {
        store->ActionData["0"].Code = std::string(core::ActionCode::None);
        HideButton(buttonAction);
        // With a first time of 0 and a second of 500 the tick must not rest, yet it skips its work
        // while actSecondsTimer is 0. The value 1 set below gets it past that check.
        if (second == 0) {
            actSecondsTimer = 0;
            endSecond();
        } else {
            // The next tick counts the first to 0 and asks again.
            actSecondsTimer = 1;
        }
    }
    // This comes after the codes were updated above, because the open window is compared with
    // them.
    CloseChangedPromotionWindow();
    if (!actionTick_) actionTick_ = StartRoutine(TimerAction());
    actData = true;
}

void ScreenHeader::CloseChangedPromotionWindow() {
    if (!wndAction) return;
    // An open window bears its template's name with "(Clone)" added. It is destroyed only if it
    // shows neither slot's promotion any more.
    engine::Object* open = scene().Find(wndAction.name + "(Clone)");
    if (!open) return;
    const auto* window = open->Get<shop::ActionActivate>();
    core::SocialManager* store = Store();
    if (!window || !store) return;
    if (!window->Shows(store->ActionData["0"]) && !window->Shows(store->ActionData["1"])) open->Destroy();
}

// The countdowns may be out of date after a pause, so both are asked for again. A request still
// waiting for its answer is not repeated.
void ScreenHeader::OnFocus() {
    core::SocialManager* store = Store();
    if (!loaded || !store) return;
    if (lifeData) {
        store->LifeData(0);
        lifeData = false;
    }
    if (actData) {
        store->ActionTimer();
        actData = false;
    }
}

void ScreenHeader::ActionRefresh() {
    if (!actData) return;
    if (core::SocialManager* store = Store()) store->ActionTimer();
    actData = false;
}

void ScreenHeader::ClearHeader() {
    SetAlpha(lifeTimerFull, HIDDEN);
    SetAlpha(lifeTimerLabel, HIDDEN);
    if (engine::Label* countdown = lifeTimerLabel.TryGet()) countdown->text.clear();
    SetButton(scene().Find(names->lifeButton), names->resetLifeSprite, true);
    if (engine::Object* button = scene().Find(names->leaderboardButton)) {
        // The flag must match the lowered position set below: MoveLeaderboard takes true as the
        // sign to raise the panel next.
        if (auto* panel = button->Get<core::LeaderboardPanel>()) panel->open = true;
        if (engine::Object* holder = button->parent()) holder->SetLocalPosition(PARKED_LEADERBOARD);
    }
}

void ScreenHeader::InviteFriends() {
    if (core::SocialManager* store = Store()) store->InviteFriends();
    if (online::DevtodevTarnwick* analytics = online::DevtodevTarnwick::_instance) analytics->FriendsInvitation();
}

}  // namespace meta
