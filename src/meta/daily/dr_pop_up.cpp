/*
 * Fills the daily task's window from the controller's config and carries out the player's choice
 * to go on, take the reward or leave. Awake writes the fields, then Update refreshes the countdown
 * and watches the close button each frame. Where a choice leads depends on the screen beneath,
 * which is looked up in the scene again whenever it is needed instead of being kept as a pointer.
 * The flag leadsToWin_ carries what Update saw of the close button over to Exit. The controller
 * and the store may both be missing, so the methods check for them first.
 */
#include "meta/daily/dr_pop_up.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/leaderboard_panel.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/roles/levels_opener.h"
#include "meta/daily/dr_controller.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "table/level.h"

namespace meta {
namespace {

constexpr float LOGO_HEIGHT = 230;
constexpr float LOGO_WIDTH = 450;
constexpr float MINI_LOGO = 150;
constexpr const char* MAP_SCREEN = "MapWindow";
constexpr const char* MAP_BOTTLE = "MapBottle";
// The header names the bottle's sprite "bottle_" plus the number of lives, so this name on the
// map's bottle means 0 lives.
constexpr const char* NO_LIVES_SPRITE = "bottle_0";
constexpr const char* MAP_LEADERBOARD = "LeaderboardButtonMap";
constexpr float LEADERBOARD_SLIDE_SECONDS = 0.3f;
constexpr const char* MONEY_LABELS[] = {"LocationsMoneyLabel", "MoneyLabel"};

template <class T, class Value>
void Set(const engine::Ref<T>& target, Value&& value) {
    if (T* widget = target.TryGet()) widget->text = std::forward<Value>(value);
}

void Switch(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* target = object.TryGet()) target->SetActive(on);
}

/// The map's object, found through the always active opener while the map is hidden.
engine::Object* MapObject(const engine::Scene& scene) {
    if (engine::Object* shown = scene.Find(MAP_SCREEN)) return shown;
    const auto* opener = scene.FindOfType<flow::LevelsOpener>();
    return opener ? opener->map.TryGet() : nullptr;
}

online::DevtodevTarnwick* Analytics(const engine::Scene& scene) {
    return scene.FindOfType<online::DevtodevTarnwick>();
}

}  // namespace

// Fits the picture into 450 by 230 with its ratio kept, in whole units. A ratio of 1.5 would allow
// a height of 300, so the height is capped at 230 and the width is 345; a ratio of 3 is limited by
// the width and gives 450 by 150.
engine::Vec2 DRPopUp::LogoSize(float aspectRatio) {
    if (aspectRatio <= 1) return {static_cast<float>(static_cast<int>(aspectRatio * LOGO_HEIGHT)), LOGO_HEIGHT};
    const int height = std::min(static_cast<int>(LOGO_HEIGHT), static_cast<int>(LOGO_WIDTH / aspectRatio));
    return {static_cast<float>(static_cast<int>(aspectRatio * static_cast<float>(height))), static_cast<float>(height)};
}

// The longer side is 150 and the other follows from the ratio, cut to a whole number: 2 gives 150
// by 75, 0.5 gives 75 by 150, and 1 gives 150 for both.
engine::Vec2 DRPopUp::MiniLogoSize(float aspectRatio) {
    const auto b =
        static_cast<float>(static_cast<int>(aspectRatio < 1 ? aspectRatio * MINI_LOGO : MINI_LOGO / aspectRatio));
    return {aspectRatio >= 1 ? MINI_LOGO : b, aspectRatio <= 1 ? MINI_LOGO : b};
}

DRController* DRPopUp::controller() const {
    return scene().FindOfType<DRController>();
}

table::Level* DRPopUp::ShownLevel() const {
    return table::Level::Find(scene());
}

engine::Object* DRPopUp::ShownMap() const {
    return scene().Find(MAP_SCREEN);
}

// The search passes true to take in inactive buttons, because Update has to find the close button
// while it is hidden.
engine::Object* DRPopUp::CloseButton() const {
    for (auto* button : object().GetAllInChildren<engine::Button>(true))
        if (button->object().name() == CLOSE_BUTTON) return &button->object();
    return nullptr;
}

void DRPopUp::Awake() {
    FieldsFilling();
}

void DRPopUp::FieldsFilling() {
    const DRController* task = controller();
    // Without a controller or its config the widgets keep whatever they showed before.
    if (!task || !task->drConfig) return;
    const DRConfig& config = *task->drConfig;
    if (engine::Sprite* logo = drLogo.TryGet()) {
        logo->name = config.logo;
        logo->size = LogoSize(config.aspectRatioLogo);
    }
    if (engine::Sprite* mini = drLogoMini.TryGet()) {
        mini->name = config.logoMini;
        mini->size = MiniLogoSize(config.aspectRatioLogoMini);
    }
    Set(drTitle, config.title);
    Set(drLogoNumber, std::to_string(config.logoNumber));
    Set(drTask, config.task);
    if (engine::ProgressBar* bar = drProgressBar.TryGet()) bar->SetValue(config.progressBar);
    Set(drProgress, config.progress);
    Set(drTimer, task->timeLeftText);
    // Progress is a fraction with 1 as the target, and the two conditions exclude each other, so
    // one of the buttons gives way to the other at exactly 1.
    Switch(goOnBtn, task->drProgressValue < 1);
    Switch(getRewardBtn, task->drProgressValue >= 1);
}

void DRPopUp::Update() {
    if (const DRController* task = controller()) Set(drTimer, task->timeLeftText);
    engine::Object* close = CloseButton();
    // The level hides the close button when the window stands in for its win window; while the reward cannot be
    // fetched the player must still be able to go on to the win, so the button comes back.
    if (close && !close->activeSelf() && ShownLevel()) {
        // This has to be remembered here: once the next line has shown the button again, later
        // frames can no longer tell that it was hidden.
        leadsToWin_ = true;
        if (!core::SocialManager::IsConnection()) close->SetActive(true);
    }
    // The back key works as the close button does, so it is ignored while that button can't be
    // seen or the window's animation takes no input.
    if (BackKeyPressed() && close && close->activeInHierarchy()) {
        const auto* window = object().Get<core::WindowAnimation>();
        if (!window || window->TakesInput()) Exit();
    }
}

// The level screen is tested before the map, and the controller handles the case where neither is
// shown. The window closes in each case, even if no follow-up window could be opened.
void DRPopUp::GoOnPlay() {
    if (ShownLevel())
        ContinuePlayNextLevel();
    else if (ShownMap())
        Step();
    else if (DRController* task = controller())
        task->GoOnPlay();
    Close(false);
}

void DRPopUp::ContinuePlayNextLevel() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    // The first level with 0 stars is the next to play, and levels count from 1: stars of 3, 2, 0,
    // 0 give index 2 and so level 3. If no level has 0 stars, nothing is saved and next_level
    // stays as it is. The save comes before next_level is read below.
    if (auto unstarred = std::ranges::find(store->stars, 0); unstarred != store->stars.end())
        store->SaveNextLevel(static_cast<int>(unstarred - store->stars.begin()) + 1);
    if (core::GameManager* manager = core::GameManager::Instance()) manager->GetLocation();
    if (table::Level* level = ShownLevel()) level->SetCurrentLevel(store->next_level);
    if (engine::Object* map = MapObject(scene())) map->SetActive(true);
    OpenWindow(startWindow);
}

void DRPopUp::Step() {
    const DRController* task = controller();
    // Without a controller the default start level is still reported to analytics, but no level
    // object is set.
    const int levelNumber = task ? task->drStartShowLevel : DRController::START_SHOW_LEVEL;
    if (task)
        if (table::Level* level = task->level.TryGet()) level->SetCurrentLevel(levelNumber);
    if (online::DevtodevTarnwick* analytics = Analytics(scene())) analytics->LevelSelection(levelNumber);
    // A panel whose open flag is false stands raised, as Leaderboard::MoveLeaderboard reads the
    // flag, so this slides it down before the next window opens. A panel already lowered is left
    // alone, because a further move would raise it.
    if (engine::Object* button = scene().Find(MAP_LEADERBOARD))
        if (auto* panel = button->GetInChildren<core::LeaderboardPanel>(); panel && !panel->open)
            panel->MoveLeaderboard(LEADERBOARD_SLIDE_SECONDS);
    const engine::Object* bottle = scene().Find(MAP_BOTTLE);
    const auto* sprite = bottle ? bottle->Get<engine::Sprite>() : nullptr;
    // A missing bottle or sprite counts as having lives, so the start window opens then.
    OpenWindow(sprite && sprite->name == NO_LIVES_SPRITE ? buyLifeWindow : startWindow);
}

// Adds the reward to the balance, writes it to the store, its saved variable and the visible
// label, then marks the task collected and closes. With a balance of 100 the result is 109.
// Without a store, a controller or a connection nothing changes and the window stays open.
void DRPopUp::GetReward() {
    core::SocialManager* store = core::SocialManager::Instance;
    DRController* task = controller();
    if (!store || !task || !core::SocialManager::IsConnection()) return;
    // While an earlier gold request is pending the balance reads -1; the reward goes on the saved balance.
    const int balance = (store->gold >= 0 ? store->gold : store->GetGold()) + DAILY_REWARD_GOLD;
    store->gold = balance;
    store->SetValueToVar(core::SocialManager::groupVarsZPPKey, "gold", std::to_string(balance));
    const bool overLevel = ShownLevel() != nullptr;
    // The names are tried in order and the search ends at the first object found, even if that
    // object carries no label.
    for (const char* name : MONEY_LABELS)
        if (engine::Object* money = scene().Find(name)) {
            if (auto* label = money->Get<engine::Label>()) label->text = std::to_string(balance);
            break;
        }
    store->GoldData(std::string(REWARD_LOT));
    task->MarkCollected();
    if (online::DevtodevTarnwick* analytics = Analytics(scene()))
        analytics->DRGold(DAILY_REWARD_GOLD, TaskOf(DRController::Today()).name);
    task->SwitchWeekDay(false);
    Close(true);
    if (overLevel) OpenWinWindow();
}

void DRPopUp::Exit() {
    // A window standing in for the win window hands over to it here and skips the route back to
    // the map.
    if (leadsToWin_) {
        Close(false);
        OpenWinWindow();
        return;
    }
    // The listener must be registered before Close(true), since that call sets off the closing
    // whose event it waits for.
    if (ShownLevel()) ShowMapAfterClose();
    Close(true);
}

void DRPopUp::ShowMapAfterClose() {
    // The window is gone by the time its event is raised, so the controller, which stays, listens.
    if (DRController* task = controller())
        core::EventManager::StartListening(core::WindowClosedEvent::DaylyReward,
                                           core::Listener(*task, &DRController::ShowMapOnce));
}

void DRPopUp::Close(bool onEvent) {
    if (auto* window = object().Get<core::WindowAnimation>()) window->CloseWindow(onEvent);
}

void DRPopUp::OpenWinWindow() const {
    if (const table::Level* level = ShownLevel()) OpenWindow(level->wndWinner);
}

// An empty template is ignored, so callers needn't check whether their window was set. The game
// manager adds the window when there is one; otherwise it goes straight into the scene.
void DRPopUp::OpenWindow(const engine::Template& window) const {
    if (!window) return;
    if (core::GameManager* manager = core::GameManager::Instance())
        manager->AddWindow(window, false);
    else
        core::AddWindow(scene(), window, false);
}

}  // namespace meta
