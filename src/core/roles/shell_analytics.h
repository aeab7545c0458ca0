#pragma once
/// The analytics wrapper as the app's shell screens report to it: the start of a game from the start menu, the
/// player's answer to the rate window and the one-parameter custom events of the cross-promotion window. The
/// wrapper itself lives with the online services.
#include <string>

#include "core/roles/app_analytics.h"

namespace core {

class ShellAnalytics : public AppAnalytics {
  public:
    virtual void GameStarted() = 0;
    /// `choice` is "close" or "rate".
    virtual void RateAlert(std::string choice) = 0;
    virtual void CustomEvent(std::string eventName, std::string key, std::string value) = 0;
};

}  // namespace core
