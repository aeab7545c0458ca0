/*
 * Sets a buy button's first state by its lot and sends a tap either to the rewarded video or to
 * the purchaser. The lot text is matched against the store's itemsLot, whose positions are the lot
 * numbers used by LOT_OPERATIONS and the purchaser.
 */
#include "shop/window/buy_gold.h"

#include <array>

#include "core/player/shop_items.h"
#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "platform/key_value_store.h"
#include "shop/ads/ad_manager.h"
#include "shop/store/purchaser.h"
#include "shop/window/buy_button_state.h"

namespace shop {
namespace {

using BuyOperation = void (Purchaser::*)(const std::string&);

/// The store operation of each lot, in the order the lots are compared; the video lot has none.
struct LotOperation {
    int lot;
    BuyOperation buy;
};
constexpr std::array<LotOperation, 11> LOT_OPERATIONS{{
    {0, &Purchaser::BuyGold1600},
    {1, &Purchaser::BuyGold760},
    {2, &Purchaser::BuyGold240},
    {3, &Purchaser::BuyGold120},
    {4, &Purchaser::BuyGold50},
    {6, &Purchaser::BuyAdDelete},
    {7, &Purchaser::BuyUltimatum},
    {8, &Purchaser::BuyReliableOption},
    {9, &Purchaser::BuySensibleApproach},
    {10, &Purchaser::BuyStandardSet},
    {11, &Purchaser::BuyNewbieSet},
}};

}  // namespace

// Only the video and ad removal lots can start disabled: the first once its counter has reached
// the limit, the second once AD_DELETE_KEY is 1. Other lots keep the state they have.
void BuyGold::Start() {
    const core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    if (lot == store->itemsLot[core::VIDEO_GOLD_ITEM])
        SetBuyButtonState(object(), store->counter_rewarded_video < store->NUM_REWARDED_VIDEO);
    else if (lot == store->itemsLot[core::AD_REMOVAL_ITEM])
        SetBuyButtonState(object(), core::SocialManager::Secure().GetInt(AD_DELETE_KEY, 0) != 1);
}

void BuyGold::OnClick() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store || !ButtonTakesTap(object())) return;
    if (lot == store->itemsLot[core::VIDEO_GOLD_ITEM]) {
        if (store->counter_rewarded_video >= store->NUM_REWARDED_VIDEO) return;
        if (AdManager::Instance) AdManager::Instance->ShowRewardedVideo(lot);
        // Counted at the tap, before the video has played.
        store->SaveCounterRewardedVideo(store->counter_rewarded_video + 1);
        // Reads the counter again after saving, so the tap that reaches the limit also disables
        // the button.
        if (store->counter_rewarded_video == store->NUM_REWARDED_VIDEO) SetBuyButtonState(object(), false);
        return;
    }
    Purchaser* purchaser = Purchaser::Instance;
    if (!purchaser) return;
    for (const auto& [lotIndex, buy] : LOT_OPERATIONS) {
        // A lot text that matches no entry ends the loop and buys nothing.
        if (lot != store->itemsLot[static_cast<std::size_t>(lotIndex)]) continue;
        (purchaser->*buy)(lot);
        return;
    }
}

}  // namespace shop
