/*
 * Settles a won level and leads on from it. Start fixes level, score and stars, saves them on the
 * device and fills the window; SendResult later merges the score with the stored best and passes
 * it to the store, when the friends' results arrive or the player leaves first. Exits mostly run
 * through the close event: a listener for the chosen route is registered, the window closes with
 * the event, and the route opens the next window. started_ and selectData keep the result from
 * being sent too early or twice.
 */
#include "flow/windows/winner_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/roles/daily_task.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "flow/common/level_flow.h"
#include "flow/roles/win_daily_task.h"
#include "flow/windows/again_level.h"
#include "flow/windows/friends_results.h"
#include "flow/windows/start_level.h"

namespace flow {
namespace {

constexpr int THREE_STARS = 3;
constexpr int PENDING_POINTS = -1;
constexpr const char* LEVEL_TERM = "Store/Level";
constexpr const char* BONUS_GOLD = "BonusGold";

using Route = void (WinnerLevel::*)();

// Start and stop build the listener from the same window and route, so a route can be removed
// without keeping a handle to it.
void ListenForClose(WinnerLevel& window, Route route, bool on) {
    core::Listener listener(window, route);
    if (on)
        core::EventManager::StartListening(core::WindowClosedEvent::WinnerLevelWindow, std::move(listener));
    else
        core::EventManager::StopListening(core::WindowClosedEvent::WinnerLevelWindow, listener);
}

std::string Replaced(std::string text, std::string_view what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the mark itself
    // is not replaced again. The mark must not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Levels count from 1: stars of 3, 2, 0 save level 3. Without a zero, nothing is saved.
void SaveFirstUnstarredLevel(core::SocialManager& store) {
    if (auto unstarred = std::ranges::find(store.stars, 0); unstarred != store.stars.end())
        store.SaveNextLevel(static_cast<int>(unstarred - store.stars.begin()) + 1);
}

}  // namespace

float WinnerLevel::StarGoldFactor(const core::SocialManager& store) {
    // Slot 0 wins when both slots carry the code. With neither, the factor is 1, so a newly won
    // third star earns one gold.
    for (const char* slot : {"0", "1"}) {
        const auto found = store.ActionData.find(slot);
        if (found != store.ActionData.end() && found->second.Code == STAR_GOLD_CODE) return found->second.Koef;
    }
    return 1;
}

std::string WinnerLevel::StarGoldMessage(int gold, int newStars) {
    constexpr int FEW = 2, MANY = 5;
    std::string message;
    if (gold == 1) {
        message = Term("Store/MsgGoldForStar1");
    } else if (gold < MANY && gold >= FEW) {
        message = Replaced(Term("Store/MsgGoldForStar2"), "{gold}", std::to_string(gold));
    } else {
        message = Replaced(Term("Store/MsgGoldForStar3"), "{gold}", std::to_string(gold));
    }
    return message + " " + Replaced(Term("Store/MsgGoldForStar5"), "{star}", std::to_string(newStars));
}

void WinnerLevel::Start() {
    table::Level* level = ActiveLevel(scene());
    m_level = engine::Ref<table::Level>::Of(level);
    core::SocialManager* store = Store();
    if (!level || !store) return;
    // What the window saves and sends is settled now: Next and again change the level screen afterwards.
    wonLevel_ = level->CurrentLevel();
    wonScore_ = level->Score;
    store->SelectData(wonLevel_);
    selectData = false;
    const auto current = static_cast<std::size_t>(level->CurLevel);
    const int old = store->stars[current];
    const int now = level->GetStars();
    if (now > old) {
        gold = 0;
        // Gold is for reaching three stars for the first time: from 2 to 3 with a factor of 1.5
        // gives 2, as the factor is rounded up. A repeat with three stars never gets here, because
        // now is not above old.
        if (wonLevel_ >= FIRST_STAR_GOLD_LEVEL && old <= 2 && now == THREE_STARS)
            gold = static_cast<int>(std::ceil(StarGoldFactor(*store)));
        // This only announces the gold; SendResult pays it and checks the connection again.
        if (gold > 0 && core::SocialManager::IsConnection()) {
            SetLabel(scene(), "InfoBonusGoldDescription", StarGoldMessage(gold, now));
            if (engine::Object* bonus = scene().Find(BONUS_GOLD)) bonus->SetAlpha(1);
        }
        store->stars[current] = now;
    }
    // This is the better of the old and new stars. With 3 before and 2 now, three stars light up,
    // yet the again button shows, because it goes by this attempt.
    wonStars_ = store->stars[current];
    // Kept on the device at once, never lowering the stored best, so that no quick tap or end of the app loses it.
    store->SaveLevelResult(wonLevel_, wonStars_, wonScore_);
    if (now <= 2) Show(againButton, true);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (wonStars_ > i) Show(stars[static_cast<std::size_t>(i)], true);
    SetLabel(scene(), "TitleWinnerLevel", fmt::format("{} {}", Term(LEVEL_TERM), wonLevel_));
    if (current < level->Levels.size()) SetLabel(scene(), "InfoWinnerDescription", GoalText(level->Levels[current]));
    SetLabel(scene(), "CurrentResult", std::to_string(wonScore_));
    SetLabel(scene(), "BestResult", "");
    if (online::DevtodevTarnwick* counters = Counters(scene())) {
        // The star gold is not yet in the store's sum, so spent and earned gold stay apart: 300 at
        // the start and 250 now count as 50 spent.
        counters->spent_gold = counters->start_level_gold - store->gold;
        counters->stars = now;
        counters->earned_gold = gold;
        counters->LevelUp(wonLevel_);
        counters->EndLevel(wonLevel_, true);
    }
    // Set last, so that SendResult does nothing when Start returned early without a level or a
    // store.
    started_ = true;
}

void WinnerLevel::Update() {
    core::SocialManager* store = Store();
    if (!selectData && store && FriendsResultsArrived(*store)) SendResult();
    if (!BackKeyPressed()) return;
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (window && window->TakesInput()) ExitWindow();
}

void WinnerLevel::SendResult() {
    core::SocialManager* store = Store();
    if (selectData || !started_ || !store) return;
    const core::SocialData* own = store->OwnProfile();
    // A missing profile or pending points count as 0. A score of 4200 is then the best itself,
    // while against a stored 5000 the best stays 5000.
    const int stored = own && own->Points != PENDING_POINTS ? own->Points : 0;
    const int best = std::max(stored, wonScore_);
    SetLabel(scene(), "BestResult", std::to_string(best));
    store->UpdateData(wonLevel_, wonStars_, best);
    const bool connected = core::SocialManager::IsConnection();
    if (gold > 0 && connected) {
        store->gold += gold;
        SetLabel(scene(), "MoneyLabel", std::to_string(store->gold));
    }
    // The own points were read above and are -1 from here on. selectData stops a second call,
    // which would otherwise take them as 0 and pay the gold again.
    MarkFriendsResultsPending(*store);
    selectData = true;
    if (gold > 0 && connected) store->SelectData(-1);
}

void WinnerLevel::Close(bool withEvent) {
    // A window left before the friends' results came sends its result now.
    SendResult();
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(withEvent);
}

void WinnerLevel::ExitWindow() {
    // The listener must be in place before the close raises the event, or the map would not open.
    ListenForClose(*this, &WinnerLevel::OpenMap, true);
    Close(true);
    if (online::DevtodevTarnwick* counters = Counters(scene())) counters->ResetParams();
}

void WinnerLevel::OpenMap() {
    if (table::Level* level = m_level.TryGet()) Show(level->wndMap, true);
}

void WinnerLevel::PostToWall() {
    core::SocialManager* store = Store();
    const table::Level* level = m_level.TryGet();
    if (!store || !level) return;
    std::string text = Replaced(Term("Store/PostToWall"), "{level}", std::to_string(wonLevel_));
    store->PostToWall(Replaced(std::move(text), "{score}", std::to_string(wonScore_)));
    if (online::DevtodevTarnwick* counters = Counters(scene())) counters->Share(*level);
}

void WinnerLevel::AgainLevel() {
    // Retrying does not pass through Close, so the result is sent here, before the level starts
    // over.
    SendResult();
    const auto* window = object().GetInParent<core::WindowAnimation>();
    RetryLevel(scene(), window ? window->object().ref() : engine::Ref<engine::Object>{}, wndBuyLife);
}

void WinnerLevel::NextLevel() {
    table::Level* level = m_level.TryGet();
    core::SocialManager* store = Store();
    core::GameManager* manager = core::GameManager::Instance();
    if (!level || !store || !manager) return;
    const int current = level->CurrentLevel();
    const auto* task = scene().FindOfType<core::DailyTask>();
    Route route = &WinnerLevel::SartWindow;
    // The end of a location comes first: if the daily task's level is also the next one, the
    // new-location window still opens.
    if (current % LOCATION_LEVELS == 0) {
        route = &WinnerLevel::NewPackRoute;
    } else if (task && task->drStartShowLevel == current + 1) {
        route = &WinnerLevel::DailyTaskRoute;
    }
    ListenForClose(*this, route, true);
    const bool nextExists = current + 1 <= static_cast<int>(level->Levels.size());
    // With location 2 and, say, 50 levels in a pack, level 100 is the last. Play goes on from
    // there unless next_level is already 101; in that case, or when no next level exists, the
    // locations window opens.
    const bool lastOfLocation = store->location * manager->levelsInPack == current;
    if (nextExists && (!lastOfLocation || store->next_level != current + 1)) {
        // Close may still send the result after this step, which is why it uses wonLevel_ and not
        // the level screen's number.
        level->CurLevel += 1;
        Close(true);
        return;
    }
    level->exitLevel = true;
    // This branch opens the locations window itself, so the route registered above is removed
    // before the window closes without its event.
    StopRouteListeners();
    Close(false);
    level->ClearLevel(true);
    Show(level->wndLocations, true);
    level->object().SetActive(false);
}

void WinnerLevel::NewPackRoute() {
    OpenWindow(newPackWnd);
}

void WinnerLevel::DailyTaskRoute() {
    auto* task = scene().FindOfType<WinDailyTask>();
    // The window's own template goes before the task's popup, so only one of them opens. The week
    // day is switched in both cases if the task exists.
    if (drWindow) {
        OpenWindow(drWindow);
    } else if (task) {
        task->DRPopUpShow();
    }
    if (task) task->SwitchWeekDay(true);
}

void WinnerLevel::SartWindow() {
    core::SocialManager* store = Store();
    if (!store) return;
    // The level offered is the first without stars, not always the one after the win: after
    // replaying level 3 with level 8 still unstarred, 8 is saved.
    SaveFirstUnstarredLevel(*store);
    if (core::GameManager* manager = core::GameManager::Instance()) manager->GetLocation();
    if (table::Level* level = m_level.TryGet()) Show(level->wndMap, true);
    OpenWindow(startWnd);
}

// Removes every route instead of tracking which one was registered.
void WinnerLevel::StopRouteListeners() {
    for (Route route :
         {&WinnerLevel::SartWindow, &WinnerLevel::OpenMap, &WinnerLevel::NewPackRoute, &WinnerLevel::DailyTaskRoute})
        ListenForClose(*this, route, false);
}

void WinnerLevel::OnDisable() {
    ListenForClose(*this, &WinnerLevel::SartWindow, false);
    ListenForClose(*this, &WinnerLevel::OpenMap, false);
}

}  // namespace flow
