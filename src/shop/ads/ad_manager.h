#pragma once
/// The ad wrapper, one component on the object "GameManager" for the whole run: interstitial videos between levels,
/// which the ad removal stops, and rewarded videos that give the video lot's gold (credited by the game server) or
/// one life. Each show waits up to adsDelay seconds of game time for its placement to be ready.
#include <string>

#include "engine/component.h"
#include "platform/ads.h"
#include "table/roles/level_ads.h"

namespace shop {

class AdManager : public table::Interstitials {
  public:
    static inline AdManager* Instance = nullptr;
    static constexpr const char* INTERSTITIAL = "video";
    static constexpr const char* REWARDED = "rewardedVideo";
    static constexpr const char* LIFE_WINDOW = "BuyLifeWindow(Clone)";
    static constexpr const char* VIDEO_BUTTON = "VideoButton";
    static constexpr const char* LEVEL_SCREEN = "LevelWindow";
    static constexpr int TRANSACTION_RANDOM_MAX = 9999;

    std::string lot;
    std::string androidGameId;
    std::string iosGameId;
    float adsDelay = 20;

    void ShowVideo() override;
    void ShowRewardedVideo(std::string lot_);
    void ShowRewardedVideoLife();
    void HandleShowResult(platform::AdResult result);
    void HandleShowResultLife(platform::AdResult result);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine ShowAdWhenReady();
    engine::Routine ShowRewardedWhenReady(bool life);
    /// Waits, frame by frame, while the placement is not ready and the wait is within adsDelay.
    engine::Routine WaitForPlacement(std::string placement);
    /// Whether the last reward ended with a finished video; logs the other ends.
    static bool Finished(platform::AdResult result);
};

}  // namespace shop
