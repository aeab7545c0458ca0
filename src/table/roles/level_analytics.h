#pragma once
/// The analytics wrapper as the level screen reports to it: a level's start and the promotion offer shown in
/// play, on top of the app's reports. The wrapper itself lives with the online services.
#include <string>

#include "core/roles/app_analytics.h"

namespace table {

class LevelAnalytics : public core::AppAnalytics {
  public:
    /// A level, counted from 1, was dealt.
    virtual void StartLevel(int level) = 0;
    /// The promotion offer was shown, for `reason` ("In game" from the level screen).
    virtual void SpecialOfferDisplay(std::string reason) = 0;
    /// A paid undo was carried out on the level in play.
    virtual void UndoTap() = 0;
};

}  // namespace table
