/*
 * Shows interstitial and rewarded ads and pays the player for the rewarded ones. Each public Show
 * method starts a routine that waits for its placement and then shows the ad. For rewarded ads the
 * result comes back through a callback to one of two handlers, for gold or for a life, and both
 * pay only when Finished returns true. The ads service may be absent, so it is looked up again
 * after every wait.
 */
#include "shop/ads/ad_manager.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "shop/window/buy_life.h"
#include "table/level.h"

namespace shop {
namespace {

constexpr const char* AD_DELETE_KEY = "ad_delete";

const engine::StaticReset reset([] { AdManager::Instance = nullptr; });

platform::Ads* Ads() {
    return platform::Services::Current().ads;
}

/// Deals the level on screen again from its start.
void DealAgain(engine::Scene& scene) {
    engine::Object* screen = scene.Find(AdManager::LEVEL_SCREEN);
    // Nothing happens when the level screen is not in the scene or carries no level.
    auto* level = screen ? screen->Get<table::Level>() : nullptr;
    if (!level) return;
    level->ClearLevel(false);
    level->RunLevel(true);
}

}  // namespace

void AdManager::Start() {
    // The instance is set before the early return, so other code can reach the manager even where
    // ads are not supported.
    Instance = this;
    platform::Ads* ads = Ads();
    if (!ads || !ads->IsSupported() || ads->IsInitialized()) return;
    ads->Initialize(androidGameId);
    engine::Log::Info("AdManager: initialized {}, version {}, game id {}", ads->IsInitialized(), ads->Version(),
                      androidGameId);
}

void AdManager::OnDestroy() {
    // Only the current instance clears the pointer; an older manager destroyed after a newer one
    // has started leaves the newer one in place.
    if (Instance == this) Instance = nullptr;
}

void AdManager::ShowVideo() {
    StartRoutine(ShowAdWhenReady());
}

void AdManager::ShowRewardedVideo(std::string lot_) {
    // An empty argument keeps the lot that was set before. HandleShowResult reads this member when
    // the ad has ended.
    if (!lot_.empty()) lot = std::move(lot_);
    StartRoutine(ShowRewardedWhenReady(false));
}

void AdManager::ShowRewardedVideoLife() {
    StartRoutine(ShowRewardedWhenReady(true));
}

// The placement is taken by value because the routine outlives the call; a reference could dangle
// after the first wait.
engine::Routine AdManager::WaitForPlacement(std::string placement) {
    double wait = 0;
    // The wait ends when the placement is ready, the service is gone or the time is over, and the
    // caller has to find out which. With adsDelay at 1 and frames of 0.5 seconds, the total of 1.0
    // still passes and the loop ends at 1.5.
    while (Ads() && !Ads()->IsReady(placement) && wait <= adsDelay) {
        co_await engine::NextFrame();
        wait += clock().deltaTime();
    }
}

engine::Routine AdManager::ShowAdWhenReady() {
    // A ready placement is shown in the same frame.
    if (!Ads() || !Ads()->IsReady(INTERSTITIAL)) co_await WaitForPlacement(INTERSTITIAL);
    // The service is fetched only now, because a pointer taken before the wait might no longer be
    // current.
    platform::Ads* ads = Ads();
    if (!ads) co_return;
    if (!ads->IsReady(INTERSTITIAL)) {
        engine::Log::Info("### PlacementState = {}",
                          platform::PlacementStateName(ads->GetPlacementState(INTERSTITIAL)));
        co_return;
    }
    // A missing key reads as 0 and lets the ad show; any other stored value suppresses it. The
    // null callback means that nothing follows from the result.
    if (core::SocialManager::Secure().GetInt(AD_DELETE_KEY, 0) == 0) ads->Show(INTERSTITIAL, nullptr);
}

engine::Routine AdManager::ShowRewardedWhenReady(bool life) {
    if (!Ads() || !Ads()->IsReady(REWARDED)) co_await WaitForPlacement(REWARDED);
    platform::Ads* ads = Ads();
    if (!ads || !ads->IsReady(REWARDED)) co_return;
    // The ad can outlast this manager, so the callback holds a reference that it can test. If the
    // manager is gone by then, the result is dropped and no reward is paid.
    const engine::Ref<AdManager> self = engine::RefTo(*this);
    ads->Show(REWARDED, [self, life](platform::AdResult result) {
        AdManager* manager = self.TryGet();
        if (!manager) return;
        if (life)
            manager->HandleShowResultLife(result);
        else
            manager->HandleShowResult(result);
    });
}

// Turns a result into the decision whether to pay: only an ad watched to its end counts, and a
// failed or skipped one is just logged.
bool AdManager::Finished(platform::AdResult result) {
    switch (result) {
        case platform::AdResult::Failed:
            engine::Log::Error("The ad failed to be shown.");
            return false;
        case platform::AdResult::Skipped:
            engine::Log::Info("The ad was skipped before reaching the end.");
            return false;
        case platform::AdResult::Finished:
            engine::Log::Info("The ad was successfully shown.");
            return true;
    }
    // Reached only for a value outside the listed results, which earns nothing.
    return false;
}

void AdManager::HandleShowResult(platform::AdResult result) {
    if (!Finished(result)) return;
    core::SocialManager* store = core::SocialManager::Instance;
    // Without the store there is nobody to pay, so the purchase is not reported to the analytics
    // services either.
    if (!store) return;
    const int number = platform::Services::Current().random
                           ? platform::Services::Current().random->Range(1, TRANSACTION_RANDOM_MAX + 1)
                           : 1;
    // The transaction text joins the current date and a random number, so that two videos on one
    // date are unlikely to share it. Without a random service the number is 1.
    store->BuyGold(lot, fmt::format("video-{}-{}", core::GameManager::GetCurrentDate(), number), "");
    const platform::Services& services = platform::Services::Current();
    // Each analytics service is optional and tested by itself, so a missing one does not keep the
    // others from their record.
    if (auto* dd = services.devtodev) dd->InAppPurchase("Gold", "Get gold", 1, 1, "Rewarded video");
    if (auto* ga = services.gameAnalytics)
        ga->ResourceEvent(platform::ResourceFlow::Source, "Gold", 1, "Reward", "VideoAd");
    if (auto* analytics = online::DevtodevTarnwick::_instance) analytics->VideoGold();
}

void AdManager::HandleShowResultLife(platform::AdResult result) {
    if (!Finished(result)) return;
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    store->LifeData(1);
    // The raised count is saved before the video button is refreshed below.
    store->SaveLifeRewardedVideo(store->life_rewarded_video + 1);
    // The button is updated only while the life window is in the scene, but the level is dealt
    // again either way.
    if (scene().Find(LIFE_WINDOW))
        if (engine::Object* button = scene().Find(VIDEO_BUTTON))
            if (auto* video = button->Get<GetLife>()) video->StatusVideoButton();
    DealAgain(scene());
    const platform::Services& services = platform::Services::Current();
    // Both records say 5 for the one life, as they always have.
    if (auto* dd = services.devtodev) dd->InAppPurchase("Life", "Full life", 5, 1, "Rewarded video");
    if (auto* ga = services.gameAnalytics)
        ga->ResourceEvent(platform::ResourceFlow::Source, "Life", 5, "Reward", "VideoAd");
    if (auto* analytics = online::DevtodevTarnwick::_instance) analytics->VideoLife();
}

}  // namespace shop
