// The start gate: once the first login has been handled, the interface takes the device's language, the loading
// window gives way to the start menu, and a first install schedules the beginners' promotion notices.
#include "core/game/android_notification_system.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "engine/localization/localization.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr std::string_view FALLBACK_LANGUAGE = "English";
// The promotions are looked up by string, so the slots are text and not numbers.
constexpr std::string_view FIRST_PROMOTION = "0";
constexpr std::string_view SECOND_PROMOTION = "1";

}  // namespace

void GameManager::OpenStartGate() {
    // Polled at every Update, so until the login is handled this line is all that runs.
    if (isLogged || !GameServer::IsLoggedIn) return;
    isLogged = true;
    // The language is set before the menu is switched on, so the menu does not come up in the
    // previous one.
    SetInterfaceLanguage();
    if (engine::Object* loading = loadWnd.TryGet()) loading->SetActive(false);
    if (engine::Object* menu = startGameWnd.TryGet()) menu->SetActive(true);
    ScheduleBeginnerNotices();
}

void GameManager::SetInterfaceLanguage() {
    engine::Localization& interface = engine::Localization::Instance();
    my_language = platform::Services::Current().app.systemLanguage;
    // Names are compared exactly, so "english" would not match "English".
    for (const std::string& known : interface.knownLanguages())
        if (known == my_language) {
            interface.SetLanguage(known);
            language_exists = true;
        }
    // Reached with the flag still false when no known name matched; my_language keeps the device's
    // name even then.
    if (!language_exists) interface.SetLanguage(FALLBACK_LANGUAGE);
}

void GameManager::ScheduleBeginnerNotices() {
    platform::KeyValueStore* secure = platform::Services::Current().secure;
    // Without a store the mark at the end could not be kept, and the notices would be scheduled
    // again at the next run.
    if (!secure || secure->GetInt(BEGINNER_NOTICE_KEY, 0) != 0) return;
    const SocialManager* store = SocialManager::Instance;
    // Gives a pointer into the store's own map, or null when the store or the slot is absent; it
    // is used only within this call.
    const auto promotion = [store](std::string_view slot) -> const ActionData* {
        if (!store) return nullptr;
        const auto found = store->ActionData.find(std::string(slot));
        return found == store->ActionData.end() ? nullptr : &found->second;
    };
    const ActionData* first = promotion(FIRST_PROMOTION);
    const ActionData* second = promotion(SECOND_PROMOTION);
    const auto forBeginners = [](const ActionData* slot) { return slot && slot->type == TypeAction::Beginner; };
    AndroidNotificationSystem* notices = notice.TryGet();
    // The first slot must exist and carry a code, but either slot may be the beginners' one: with
    // another type in "0" and Beginner in "1", both notices still go out.
    if (notices && first && first->Code != ActionCode::None && (forBeginners(first) || forBeginners(second))) {
        notices->ActionNotification(1);
        notices->ActionNotification(2);
    }
    // Written whether or not notices were scheduled, so later runs stop at the test above.
    secure->SetInt(BEGINNER_NOTICE_KEY, 1);
}

}  // namespace core
