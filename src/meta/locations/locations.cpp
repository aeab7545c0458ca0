/*
 * Enters and leaves the hub screen and hands out what it offers: the promotion window and the
 * daily bonus. Enabling it sets the music, hooks Refresh to the header, and starts listening for
 * the bonus window's close. Both that event and a refresh lead to OpenActionWindow, where the
 * actionLoad flag stops a second launch promotion. The player's data sits in the shared
 * SocialManager, which may be absent, so methods check it before use.
 */
#include "meta/locations/locations.h"

#include "core/audio/background_music.h"
#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/leaderboard_panel.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/header/screen_header.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/services.h"
#include "shop/promotion_action_activate.h"
#include "shop/promotion_action_button.h"

namespace meta {
namespace {

/// The magic card k of a daily bonus needs level 10 k + 10 won.
constexpr int MAGIC_LEVEL_STEP = 10;

core::SocialManager* Store() {
    return core::SocialManager::Instance;
}

online::DevtodevTarnwick* Analytics() {
    return online::DevtodevTarnwick::_instance;
}

void SetIcon(engine::Object& window, std::string_view path, const std::string& sprite) {
    if (engine::Object* icon = shop::ActionActivate::FindPath(window, path))
        if (auto* picture = icon->Get<engine::Sprite>()) picture->name = sprite;
}

// The lower bound comes back when there is no random service. GetBonus then gets r = 0 and k = 0,
// which means the card of level 10 if that level is won, and gold otherwise.
int Draw(int from, int to) {
    platform::Random* random = platform::Services::Current().random;
    return random ? random->Range(from, to) : from;
}

}  // namespace

void Locations::OnEnable() {
    if (core::GameManager* manager = core::GameManager::Instance()) manager->source = SOURCE;
    if (engine::Object* player = music.TryGet())
        if (auto* tunes = player->Get<core::BackgroundMusic>()) tunes->ChangeClip(TUNE);
    // The callback is set before Prepare and InitInterface, so a refresh raised by either of them
    // already reaches this screen.
    if (ScreenHeader* top = header.TryGet()) {
        top->onRefresh = [this] { Refresh(); };
        if (core::SocialManager* store = Store()) store->LifeData(0);
        top->Prepare();
        top->InitInterface();
    }
    Listen(true);
}

void Locations::OnDisable() {
    Listen(false);
}

// Both branches use a listener built from the same object and method, so what is stopped is what
// was started.
void Locations::Listen(bool on) {
    const core::Listener listener(*this, &Locations::OpenActionWindow);
    if (on)
        core::EventManager::StartListening(core::WindowClosedEvent::BonusWindow, listener);
    else
        core::EventManager::StopListening(core::WindowClosedEvent::BonusWindow, listener);
}

// A pending promotion waits while a WindowAnimation is in the scene: is_action stays set and a
// later refresh tries again. Once handled, the flag is cleared so that the next refresh does not
// repeat it.
void Locations::Refresh() {
    core::SocialManager* store = Store();
    if (!store) return;
    store->SaveCounterAction(store->ACTION);
    if (core::GameManager::is_action && !scene().FindOfType<core::WindowAnimation>()) {
        store->ActionTimer();
        OpenActionWindow();
        core::GameManager::is_action = false;
    }
}

void Locations::Update() {
    if (!BackKeyPressed() || core::GameManager::is_popup || core::GameManager::is_shop) return;
    ExitWindow();
}

void Locations::ExitWindow() {
    // The panel is moved only while its open flag is false, and with a duration of 0, since this
    // screen is about to go.
    if (engine::Object* button = scene().Find(LEADERBOARD_BUTTON))
        if (auto* panel = button->Get<core::LeaderboardPanel>(); panel && !panel->open) panel->MoveLeaderboard(0);
    if (engine::Object* map = wndMap.TryGet()) map->SetActive(false);
    ClearMap();
    object().SetActive(false);
    if (engine::Object* start = wndStart.TryGet()) start->SetActive(true);
}

void Locations::ClearMap() {
    if (ScreenHeader* top = header.TryGet()) top->ClearHeader();
}

void Locations::WheelFortuneButton() {
    if (online::DevtodevTarnwick* analytics = Analytics()) analytics->WheelOfFortuneDisplay();
}

void Locations::OpenPlayTogetherWindow() {
    if (core::GameManager* manager = core::GameManager::Instance(); manager && playTogether)
        manager->AddWindow(playTogether, false);
}

// Does nothing once actionLoad is false. While entry "0" has no code the flag stays true, so a
// later call looks again.
void Locations::OpenActionWindow() {
    core::SocialManager* store = Store();
    if (!actionLoad || !store) return;
    const core::ActionData& first = store->ActionData["0"];
    if (first.Code != core::ActionCode::None) {
        // Cleared before the window is added, so a further call during or after the opening
        // returns at once.
        actionLoad = false;
        if (ScreenHeader* top = header.TryGet()) top->ShowPromotionButton(buttonAction, first.Code);
        const engine::Template& window = shop::ActionButton::WindowFor(wndAction, wndActionBeginner);
        core::GameManager* manager = core::GameManager::Instance();
        engine::Object* opened = manager && window ? manager->AddWindow(window, false) : nullptr;
        if (!opened) return;
        if (auto* activate = opened->Get<shop::ActionActivate>()) activate->Init(0);
        if (online::DevtodevTarnwick* analytics = Analytics()) analytics->SpecialOfferDisplay(std::string(APP_LAUNCH));
    }
    // The second promotion gets only a button in the header, never a window of its own.
    const core::ActionData& second = store->ActionData["1"];
    if (second.Code != core::ActionCode::None)
        if (ScreenHeader* top = header.TryGet()) top->ShowPromotionButton(buttonAction2, second.Code);
}

void Locations::GetBonus() {
    core::SocialManager* store = Store();
    if (!store || !core::SocialManager::IsConnection()) return;
    // RestartDate comes before the counter is read, so the daily limit is checked against whatever
    // it leaves there.
    store->RestartDate();
    if (store->counter_day_bonus >= store->NUM_COUNT_DAY_BONUS) return;
    // Cleared again when the window closes by its close button.
    core::GameManager::is_bonus_window = true;
    core::GameManager* manager = core::GameManager::Instance();
    engine::Object* window = manager && bonusWnd ? manager->AddWindow(bonusWnd, false) : nullptr;
    const int r = Draw(0, BONUS_DRAWS);
    bool magic = false;
    // Draws 0, 1 and 2 try for a magic card, and the rest go straight to gold.
    if (r < MAGIC_BONUS_DRAWS) {
        const int k = Draw(0, core::SocialManager::MAGIC_KINDS);
        // Stars are stored from level 1 at index 0: k = 1 reads stars[19], the entry of level 20.
        // Without a star there, magic stays false and the player gets gold instead.
        if (store->stars[static_cast<std::size_t>(MAGIC_LEVEL_STEP * k + MAGIC_LEVEL_STEP - 1)] > 0) {
            magic = true;
            store->GiveData(store->magic_lot[static_cast<std::size_t>(k)]);
            if (window) SetIcon(*window, BONUS_ICON, "magic_card_" + std::to_string(k));
        }
    }
    // Gold is credited with or without a window; GiveGoldBonus also sets the icon, which needs
    // one.
    if (!magic) {
        if (window)
            GiveGoldBonus(*window);
        else
            store->GoldData(std::string(GOLD_BONUS_TARGET));
    }
    store->SaveCounterDayBonus(1);
}

void Locations::GiveGoldBonus(engine::Object& window) {
    SetIcon(window, BONUS_ICON, std::string(GOLD_BONUS_SPRITE));
    if (core::SocialManager* store = Store()) store->GoldData(std::string(GOLD_BONUS_TARGET));
}

}  // namespace meta
