#pragma once
/// The analytics wrapper as the game manager, the windows and the player-state store report to it: the app's launch,
/// a tap on a level's exit and an invitation sent to friends, on top of the promotion fields. The wrapper itself
/// lives with the online services.
#include "core/roles/analytics.h"

namespace core {

class AppAnalytics : public Analytics {
  public:
    virtual void AppLaunch() = 0;
    /// Reported when the player confirms leaving a level through its exit window.
    virtual void ExitLevelTap() = 0;
    /// Reported when an invitation has gone to the social network.
    virtual void FriendsInvitation() = 0;
};

}  // namespace core
