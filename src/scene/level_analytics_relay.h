#pragma once
/// Hands the level screen's reports to the analytics wrapper: the screen knows the wrapper only as its role, and
/// the wrapper lives in a lower layer than the role.
#include "online/analytics/devtodev_tarnwick.h"
#include "table/roles/level_analytics.h"

namespace scene {

class LevelAnalyticsRelay : public table::LevelAnalytics {
  public:
    engine::Ref<online::DevtodevTarnwick> wrapper;

    void AppLaunch() override;
    void ExitLevelTap() override;
    void FriendsInvitation() override;
    void StartLevel(int level) override;
    void SpecialOfferDisplay(std::string reason) override;
    void UndoTap() override;
};

}  // namespace scene
