/*
 * Builds local notices for lives and promotions and hands them to the platform's notice service.
 * Both scheduling methods look the service up at each call, return when it is null, and fill the
 * notice through one helper, so the ticker and the large icon are set in one place. A lives notice
 * takes its id from the caller, which keeps it under LIFE_NOTICE_KEYS, and cancelling reads the
 * ids back from those keys. A promotion notice draws a new id that is not kept, so cancelling does
 * not look for it.
 */
#include "core/game/android_notification_system.h"

#include <fmt/format.h>

#include <limits>

#include "core/game/game_manager.h"
#include "engine/localization/localization_store.h"
#include "engine/log.h"
#include "platform/notices.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr double DAY_SECONDS = 24 * 60 * 60;
constexpr engine::Color LIFE_ICON_COLOUR{1, 0.3f, 0.15f, 1};
constexpr engine::Color ACTION_ICON_COLOUR{0, 0.6f, 1, 1};

struct ActionNotice {
    double delaySeconds;
    std::string_view term;
};
// 4 * 86400 = 345600 seconds.
constexpr ActionNotice FIRST_ACTION_NOTICE{4 * DAY_SECONDS, "Store/ActionNotice_1"};
constexpr ActionNotice LATER_ACTION_NOTICE{6 * DAY_SECONDS, "Store/ActionNotice_2"};

/// A span as the notice service writes it: "[-][d.]hh:mm:ss".
std::string TimeSpanText(double seconds) {
    constexpr long long MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
    // The sign comes off first, so the remainders below cannot be negative, and the fraction is
    // cut: -90.5 becomes 90 and prints as "-00:01:30". With days, 93784 prints as "1.02:03:04".
    const long long whole = static_cast<long long>(seconds < 0 ? -seconds : seconds);
    const char* sign = seconds < 0 ? "-" : "";
    const long long days = whole / DAY, hours = whole % DAY / HOUR, minutes = whole % HOUR / MINUTE;
    const long long rest = whole % MINUTE;
    if (days > 0) return fmt::format("{}{}.{:02}:{:02}:{:02}", sign, days, hours, minutes, rest);
    return fmt::format("{}{:02}:{:02}:{:02}", sign, hours, minutes, rest);
}

platform::LocalNotice Notice(int id, double delaySeconds, std::string message, platform::NoticeIcon icon,
                             engine::Color colour) {
    platform::LocalNotice notice;
    notice.id = id;
    notice.delaySeconds = delaySeconds;
    notice.message = std::move(message);
    notice.ticker = AndroidNotificationSystem::TICKER;
    notice.smallIcon = icon;
    notice.smallIconColor = colour;
    notice.largeIcon = AndroidNotificationSystem::LARGE_ICON;
    return notice;
}

}  // namespace

int AndroidNotificationSystem::RandomNoticeId() {
    platform::Random* random = platform::Services::Current().random;
    // The upper bound itself is not drawn. Without a random service the id is 0.
    return random ? random->Range(0, std::numeric_limits<int>::max()) : 0;
}

void AndroidNotificationSystem::LifeNotification(double _delay, int _id) {
    platform::Notices* notices = platform::Services::Current().notices;
    if (!notices) return;
    const GameManager* manager = object().Get<GameManager>();
    // The text comes from the manager on the same object; without one the message is empty.
    std::string message = manager ? manager->GetNotification() : std::string();
    // An exception ends here, so a caller that schedules several notices in a row still gets to
    // the next one.
    try {
        notices->Schedule(Notice(_id, _delay, std::move(message), platform::NoticeIcon::Heart, LIFE_ICON_COLOUR));
    } catch (const std::exception& failure) {
        engine::Log::Warning(
            "<color=orange> AndroidNotificationSystem.LifeNotification(TimeSpan {}, int {}) {} </color>",
            TimeSpanText(_delay), _id, failure.what());
    }
}

void AndroidNotificationSystem::ActionNotification(int notice) {
    platform::Notices* notices = platform::Services::Current().notices;
    if (!notices) return;
    const ActionNotice& which = notice == 1 ? FIRST_ACTION_NOTICE : LATER_ACTION_NOTICE;
    std::string message = engine::LocalizationStore::Instance().GetTermTranslation(which.term);
    notices->Schedule(Notice(RandomNoticeId(), which.delaySeconds, std::move(message), platform::NoticeIcon::Bell,
                             ACTION_ICON_COLOUR));
}

void AndroidNotificationSystem::CancelLifeNotice() {
    platform::Services& services = platform::Services::Current();
    if (!services.notices || !services.secure) return;
    // A missing key reads 0 and ends the call before any Cancel. Only the first key is tested;
    // GameManager::OnFocus writes all three in one loop.
    if (services.secure->GetInt(LIFE_NOTICE_KEYS[0], 0) < 1) return;
    for (std::string_view key : LIFE_NOTICE_KEYS)
        services.notices->Cancel(services.secure->GetInt(key, 0));
}

}  // namespace core
