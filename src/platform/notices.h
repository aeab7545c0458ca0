#pragma once
/// The device's local notices: messages that the system shows at a set time while the game is closed, scheduled
/// and cancelled by id.
#include <stdexcept>
#include <string>

#include "engine/math.h"

namespace platform {

/// The small icons that the notice service knows.
enum class NoticeIcon { Heart, Bell };

struct LocalNotice {
    int id = 0;
    /// From the moment it is scheduled.
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    NoticeIcon smallIcon = NoticeIcon::Bell;
    engine::Color smallIconColor;
    std::string largeIcon;
};

class NoticeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Notices {
  public:
    virtual ~Notices() = default;
    /// Throws NoticeError when the service refuses the notice.
    virtual void Schedule(const LocalNotice& notice) = 0;
    /// Cancelling an id that is not scheduled does nothing.
    virtual void Cancel(int id) = 0;
};

}  // namespace platform
