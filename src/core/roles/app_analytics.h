#pragma once
/// The analytics wrapper as the game manager and the windows report to it: the app's launch and a tap on a level's
/// exit, on top of what the player-state store reports. The wrapper itself lives with the online services.
#include "core/roles/analytics.h"

namespace core {

class AppAnalytics : public Analytics {
  public:
    virtual void AppLaunch() = 0;
    /// Reported when the player confirms leaving a level through its exit window.
    virtual void ExitLevelTap() = 0;
};

}  // namespace core
