/*
 * Two buttons on one window lead back into play, and both finish by closing it. A tap on the gold
 * button only starts the close; the purchase waits for the close event, which GetLife hears while
 * BuyLife is enabled. After an online purchase the level on show is cleared and run again. The
 * video button hands over to the ad manager and closes the window without asking for that event.
 */
#include "shop/window/buy_life.h"

#include "core/events/event_manager.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "platform/services.h"
#include "shop/ads/ad_manager.h"
#include "shop/window/buy_button_state.h"
#include "shop/window/shop_gold.h"
#include "table/level.h"

namespace shop {
namespace {

// Does nothing when the window is gone or takes no input, so a second tap during a close starts no
// second one.
void CloseLifeWindow(engine::Scene& scene, bool onEvent) {
    engine::Object* window = scene.Find(BuyLife::WINDOW);
    auto* slide = window ? window->Get<core::WindowAnimation>() : nullptr;
    if (slide && slide->TakesInput()) slide->CloseWindow(onEvent);
}

}  // namespace

// OnDisable must name the same event and method, or the pair registered here stays behind.
void BuyLife::OnEnable() {
    core::EventManager::StartListening(WINDOW, {*this, &BuyLife::GetLife});
}

void BuyLife::OnDisable() {
    core::EventManager::StopListening(WINDOW, {*this, &BuyLife::GetLife});
}

void BuyLife::OnClick() {
    if (!ButtonTakesTap(object())) return;
    CloseLifeWindow(scene(), true);
}

void BuyLife::GetLife() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    // With 4 lives and 9 gold the purchase goes ahead; with 5 lives or 8 gold the shop opens and
    // no request is made.
    if (store->life > MOST_LIVES_TO_BUY || store->gold < FULL_LIVES_PRICE) {
        core::GameManager* manager = core::GameManager::Instance();
        engine::Object* shop = manager ? manager->AddWindow(wndShopGold, false) : nullptr;
        // Opened for want of gold, as a booster's buy opens it.
        if (auto* window = shop ? shop->GetInChildren<ShopGold>(true) : nullptr) window->isInoughGold = false;
        return;
    }
    // Read once, before the request, so that the report and the new deal below rest on the same
    // answer.
    const bool reachable = core::SocialManager::IsConnection();
    store->GoldData("buy_life");
    // Offline no life was bought: nothing to report, and the level is not dealt again.
    if (!reachable) return;
    const platform::Services& services = platform::Services::Current();
    if (auto* dd = services.devtodev) dd->InAppPurchase("Life", "Full life", 5, FULL_LIVES_PRICE, "Gold");
    if (auto* ga = services.gameAnalytics)
        ga->ResourceEvent(platform::ResourceFlow::Sink, "Gold", FULL_LIVES_PRICE, "Store", "buy_5_lives");
    engine::Object* screen = scene().Find(LEVEL_SCREEN);
    if (auto* level = screen ? screen->Get<table::Level>() : nullptr) {
        level->ClearLevel(false);
        level->RunLevel(true);
    }
}

void GetLife::OnEnable() {
    if (core::SocialManager::Instance) core::SocialManager::Instance->RestartDate();
    StatusVideoButton();
}

void GetLife::StatusVideoButton() {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    // The count of videos taken stands against the limit: one below it the button is still on, at
    // the limit it is off.
    SetBuyButtonState(object(), store->life_rewarded_video < store->NUM_LIFE_REWARDED_VIDEO);
}

void GetLife::OnClick() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store || !ButtonTakesTap(object())) return;
    // The limit is tested again at the tap; the window closes whether or not a video was asked
    // for.
    if (store->life_rewarded_video < store->NUM_LIFE_REWARDED_VIDEO)
        if (AdManager::Instance) AdManager::Instance->ShowRewardedVideoLife();
    CloseLifeWindow(scene(), false);
}

}  // namespace shop
