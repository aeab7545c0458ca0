// The lives notices exist only while the app is in the background: scheduled when it loses focus with lives
// missing, cancelled when it comes back.
#include <iterator>

#include "core/game/android_notification_system.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr double DAY_SECONDS = 24 * 60 * 60;
/// With this many lives or fewer, leaving the app schedules the lives notices.
constexpr int NOTICE_BELOW_FULL = 4;

}  // namespace

void GameManager::OnFocus(bool focused) {
    SocialManager* store = SocialManager::Instance;
    AndroidNotificationSystem* notices = notice.TryGet();
    if (focused) {
        if (notices) notices->CancelLifeNotice();
        if (store) is_action = store->counter_action == store->ACTION;
        return;
    }
    // Lives read -1 until the start-up has loaded them; there is nothing to tell the player yet.
    if (!store || store->life < 0 || store->life > NOTICE_BELOW_FULL || !notices) return;
    notices->CancelLifeNotice();
    platform::KeyValueStore* secure = platform::Services::Current().secure;
    if (!secure) return;
    for (std::string_view key : AndroidNotificationSystem::LIFE_NOTICE_KEYS)
        secure->SetInt(key, AndroidNotificationSystem::RandomNoticeId());
    const double delays[] = {static_cast<double>(store->life_timer), DAY_SECONDS, 2 * DAY_SECONDS};
    for (std::size_t i = 0; i < std::size(delays); ++i)
        notices->LifeNotification(delays[i], secure->GetInt(AndroidNotificationSystem::LIFE_NOTICE_KEYS[i], 0));
}

}  // namespace core
