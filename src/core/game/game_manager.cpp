/*
 * Runs the manager's life cycle and the small services that other code asks of it. Awake finds the
 * notice component and hides the block panel, Start publishes the instance, and each Update passes
 * on a focus change before it polls the start gate. Gold is redrawn by event: ShowGold listens
 * while the component is enabled and reads the amount from SocialManager. The failed-attempts
 * counter is read from and written to the key-value store directly, with no copy held here.
 */
#include "core/game/game_manager.h"

#include <cmath>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/android_notification_system.h"
#include "core/player/current_date.h"
#include "core/player/social_manager.h"
#include "core/windows/add_window.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "engine/widgets/drawing/label.h"
#include "platform/services.h"

namespace core {
namespace {

GameManager* instance = nullptr;

// Puts the statics back to their starting values. A new static flag belongs in this list too, or
// it keeps its value across a reset.
const engine::StaticReset resetGameManager{[] {
    instance = nullptr;
    GameManager::isDEBUG = false;
    GameManager::is_popup = false;
    GameManager::is_second_popup = false;
    GameManager::is_shop = false;
    GameManager::is_story = false;
    GameManager::exit_level = false;
    GameManager::is_bonus_window = false;
    GameManager::is_action = false;
    GameManager::is_tutorial = false;
}};

/// The gold labels of the screens, in the order they are looked for.
constexpr std::string_view GOLD_LABELS[] = {"MoneyLabel", "MapMoneyLabel", "LocationsMoneyLabel"};
constexpr std::string_view LIFE_NOTICE_TERM = "Store/LifeNotification_";
constexpr int LIFE_NOTICE_NUMBER = 1;

platform::KeyValueStore* Secure() {
    return platform::Services::Current().secure;
}

}  // namespace

GameManager* GameManager::Instance() {
    return instance;
}

void GameManager::Awake() {
    // The second analytics service starts with the manager; its keys come with its own settings.
    if (platform::GameAnalyticsService* gameAnalytics = platform::Services::Current().gameAnalytics)
        gameAnalytics->Initialize();
    // A reference that is already set is kept; otherwise the component on the same object is
    // taken.
    if (!notice) notice = engine::Ref<AndroidNotificationSystem>::Of(object().Get<AndroidNotificationSystem>());
    if (engine::Object* panel = blockDeskPanel.TryGet()) panel->SetActive(false);
}

AppAnalytics* GameManager::AnalyticsWrapper() const {
    if (AppAnalytics* held = analytics.TryGet()) return held;
    // The result of the search is not kept, so a wrapper that joins the scene later is still found
    // by the next call.
    return scene().FindOfType<AppAnalytics>();
}

void GameManager::Start() {
    instance = this;
    if (AppAnalytics* wrapper = AnalyticsWrapper()) wrapper->AppLaunch();
    isDEBUG = false;
}

void GameManager::OnEnable() {
    EventManager::StartListening(ServerResultEvent::SelectData_done, Listener(*this, &GameManager::ShowGold));
}

void GameManager::OnDisable() {
    // Names the same event, object and method as OnEnable; the two calls must change together.
    EventManager::StopListening(ServerResultEvent::SelectData_done, Listener(*this, &GameManager::ShowGold));
}

void GameManager::OnDestroy() {
    if (SocialManager* store = SocialManager::Instance) store->SaveCounterAction(0);
    // Cleared only while it points here, so destroying an old manager after a new one has started
    // leaves the new pointer alone.
    if (instance == this) instance = nullptr;
}

void GameManager::Update() {
    const engine::FrameInput& input = scene().frameInput();
    if (input.focusChanged) OnFocus(input.focused);
    OpenStartGate();
}

int GameManager::numberFailedAttempts() const {
    platform::KeyValueStore* secure = Secure();
    if (!secure) return 0;
    // Writes to the store although the method is const, which covers only the manager's own
    // members.
    if (!secure->HasKey(FAILED_ATTEMPTS_KEY)) secure->SetInt(FAILED_ATTEMPTS_KEY, 0);
    return secure->GetInt(FAILED_ATTEMPTS_KEY, 0);
}

void GameManager::SetNumberFailedAttempts(int attempts) {
    if (platform::KeyValueStore* secure = Secure()) secure->SetInt(FAILED_ATTEMPTS_KEY, attempts);
}

int GameManager::GetCurrentDate() {
    // The qualifier is needed: a bare GetCurrentDate() would find this method and call itself
    // without end.
    return core::GetCurrentDate();
}

void GameManager::GetLocation() {
    SocialManager* store = SocialManager::Instance;
    if (!store) return;
    // In single precision, as the location has always been computed.
    const float location = std::ceil(static_cast<float>(store->next_level) / LEVELS_PER_LOCATION);
    // Level 120 gives 2.4, rounded up to 3; level 100 gives exactly 2 and stays there.
    store->SaveLocation(static_cast<int>(location));
}

std::string GameManager::GetNotification() const {
    return engine::LocalizationStore::Instance().GetTermTranslation(std::string(LIFE_NOTICE_TERM) +
                                                                    std::to_string(LIFE_NOTICE_NUMBER));
}

void GameManager::ShowGold() {
    const SocialManager* store = SocialManager::Instance;
    // While gold is -1 the label keeps its last text instead of showing the marker as an amount.
    if (!store || store->gold == -1) return;
    for (std::string_view name : GOLD_LABELS) {
        engine::Object* found = scene().Find(name);
        if (!found) continue;
        if (auto* label = found->Get<engine::Label>()) label->text = std::to_string(store->gold);
        // The first object found ends the search, with or without a label on it, so one call
        // writes at most one label.
        return;
    }
}

engine::Object* GameManager::AddWindow(const engine::Template& window, bool scalable) {
    return core::AddWindow(scene(), window, scalable);
}

}  // namespace core
