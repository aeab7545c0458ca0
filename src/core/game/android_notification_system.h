#pragma once
/// The game manager's companion on the same object: it turns requests for lives and promotion notices into notices
/// of the platform's local-notice service. Without a notice service nothing is scheduled.
#include <string>

#include "engine/component.h"

namespace core {

class AndroidNotificationSystem : public engine::Component {
  public:
    static constexpr const char* TICKER = "Ticker";
    static constexpr const char* LARGE_ICON = "app_icon";
    static constexpr std::string_view LIFE_NOTICE_KEYS[3] = {"lifeNoticeId_1", "lifeNoticeId_2", "lifeNoticeId_3"};

    /// A lives notice after `_delay` seconds; a refused notice is logged and passed over.
    void LifeNotification(double _delay, int _id);
    /// Promotion notice 1 after four days, any other after six.
    void ActionNotification(int notice);
    /// Cancels the three stored lives notices, when any were ever stored; the stored ids stay.
    void CancelLifeNotice();

    /// A notice id: a whole number from 0 to 2^31 - 2.
    static int RandomNoticeId();
};

}  // namespace core
