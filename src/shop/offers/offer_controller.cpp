/*
 * Selects a special offer and opens its popup. The number of offers bought so far picks the mode,
 * the mode yields a tier, and the first offer in catalogue order that passes its own checks is
 * shown. The offer then records the show itself and calls back here for the popup. The offer
 * objects are shared with the catalogue and the popups, so a purchase made in a popup is seen by
 * the next selection.
 */
#include "shop/offers/offer_controller.h"

#include <climits>
#include <cmath>

#include "core/game/game_manager.h"
#include "core/logging/exception_extention.h"
#include "core/windows/add_window.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "shop/offers/offer_popup.h"

namespace shop {
namespace {

// Both statics outlive any single controller. The values here must match the initial ones in the
// header.
const engine::StaticReset reset([] {
    OfferController::Instance = nullptr;
    OfferController::isOffersTurnedOn = true;
});

}  // namespace

// Each pair is a tier and the total it stays below. The rows must rise, because the search takes
// the first match, and the last bound is large enough to catch ordinary totals.
const std::vector<std::pair<int, int>>& OfferController::progressiveTierScale() {
    static const std::vector<std::pair<int, int>> SCALE{{1, 2}, {2, 3}, {3, 5}, {4, 8}, {5, INT_MAX}};
    return SCALE;
}

void OfferController::Start() {
    // A second controller destroys its own object and leaves the first in place. OnDestroy() makes
    // the matching test, so the end of a duplicate does not clear Instance.
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
    CountActivePopup = 0;
    Initialize();
}

void OfferController::Initialize() {
    allOffers.clear();
    if (offersConfig)
        for (const auto& entry : offersConfig->offerTotalDataList)
            allOffers.push_back(entry.theOffer);
    for (const auto& offer : allOffers) {
        // Each offer has its own try block, so a record that cannot be read is reported and the
        // remaining offers are still loaded.
        try {
            offer->LoadFromPP();
        } catch (...) {
            core::ExceptionExtention::Instance(scene()).ShowException("LoadFromPP Exception", std::current_exception());
        }
    }
}

void OfferController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void OfferController::Update() {
    if (!flag) return;
    // Cleared before the attempt, so a selection that throws is not repeated on each following
    // frame.
    flag = false;
    TryActivateOffers(allOffers);
}

// An offer's condition may throw; that ends this selection, is logged and counts as no offer
// shown.
bool OfferController::TryActivateOffer() {
    if (!isOffersTurnedOn) return false;
    try {
        return TryActivateOffers(allOffers);
    } catch (const std::exception& failure) {
        engine::Log::Error("OfferController.TryActivateOffer: {}", failure.what());
        return false;
    }
}

bool OfferController::TryActivateOffers(const std::vector<std::shared_ptr<Offer>>& offers) {
    return Offer::PurchasersCountHaveBought() <= 0 ? TryActivateHowConversion(offers)
                                                   : TryActivateHowProgressive(offers);
}

bool OfferController::TryActivateHowConversion(const std::vector<std::shared_ptr<Offer>>& offers) {
    const int tier = GetTierLvlConversion();
    for (const auto& offer : offers)
        if (TryActiveOffer(*offer, tier, OfferType::conversion)) return true;
    return false;
}

// Offers whose group received no tier are skipped. The tiers are computed from allOffers, even
// when the list passed in is a different one.
bool OfferController::TryActivateHowProgressive(const std::vector<std::shared_ptr<Offer>>& offers) {
    const auto tiers = ReCalculateProgressiveTier();
    for (const auto& offer : offers) {
        const auto tier = tiers.find(offer->groupProgressive);
        if (tier == tiers.end()) continue;
        if (TryActiveOffer(*offer, tier->second, OfferType::progressive)) return true;
    }
    return false;
}

// The check has to come first: ShowForTier() picks a pack without testing that any tier suits the
// player.
bool OfferController::TryActiveOffer(Offer& offer, int tier, OfferType type) {
    if (!offer.CanBeShow(tier, type)) return false;
    offer.ShowForTier(tier, type);
    return true;
}

// One offer shown 3 times, bought once and now in the shop counts 3 - 1 - 1 = 1. Another, shown
// once and expired unbought, adds 1, so the sum 2 gives tier 3. A sum of 0 or less gives tier 1.
int OfferController::GetTierLvlConversion() const {
    int unbought = 0;
    // An offer still in the shop may yet be bought: its last show does not count.
    for (const auto& offer : allOffers)
        unbought += offer->countShowConversion - offer->countBoughtConversion -
                    (offer->GetCurrentStatus() == StatusOffer::inShop ? 1 : 0);
    return unbought > 0 ? unbought + 1 : 1;
}

// The bound itself belongs to the next tier: a sum of 1 gives tier 1, 2 gives tier 2, 4 gives tier
// 3 and 8 gives tier 5.
int OfferController::CalculateLvlProgressiveTier(float sum) {
    for (const auto& [tier, below] : progressiveTierScale())
        if (static_cast<float>(below) > sum) return tier;
    return 1;
}

// All groups get the same tier, since it depends only on the total paid. Storing it replaces the
// tier that Offer::Buy() had raised by one.
std::map<std::string, int> OfferController::ReCalculateProgressiveTier() const {
    std::map<std::string, int> tiers;
    for (const auto& offer : allOffers) {
        if (offer->tiersProgress.empty() || offer->groupProgressive.empty()) continue;
        const int tier = CalculateLvlProgressiveTier(Offer::TotalAmountPaid());
        tiers[offer->groupProgressive] = tier;
        SetTierProgressiveGroup(offer->groupProgressive, tier);
    }
    return tiers;
}

std::vector<std::shared_ptr<Offer>> OfferController::GetActiveOffers() const {
    std::vector<std::shared_ptr<Offer>> active;
    for (const auto& offer : allOffers)
        if (offer->CanBeBought()) active.push_back(offer);
    return active;
}

// True when no offer can be bought now. Otherwise more than sec must have passed since the newest
// show: with a show at 1000 and sec 600, 1600 is too early and 1601 is enough.
bool OfferController::IsTimeForOffer(int sec) const {
    const auto active = GetActiveOffers();
    if (active.empty()) return true;
    int latest = active.front()->timeAddedToShop;
    for (const auto& offer : active)
        latest = std::max(latest, offer->timeAddedToShop);
    return core::GameManager::GetCurrentDate() - latest > sec;
}

// Returns the first match in catalogue order, or null. UNKNOWN_PACK would match an offer that has
// not been shown yet.
std::shared_ptr<Offer> OfferController::GetOfferWithLastShownPack(Pack pack) const {
    for (const auto& offer : allOffers)
        if (offer->lastPackShown == pack) return offer;
    return nullptr;
}

engine::Object* OfferController::CreateOfferPopup(Offer& offer) {
    if (!popupTemplate) return nullptr;
    engine::Object* parent = popupParent.TryGet();
    if (!parent) parent = scene().Find(core::UI_ROOT);
    engine::Object& popup = scene().Instantiate(popupTemplate, parent);
    if (auto* shown = popup.GetInChildren<OfferPopup>(true)) {
        // shared_from_this() needs the offer to be owned by a shared_ptr, as those in allOffers
        // are, and throws otherwise. The fields are filled before SetActive(true), so whatever
        // activation starts finds them set.
        shown->currentOffer = offer.shared_from_this();
        shown->thePack = offer.lastPackShown;
        shown->offersConfig = offersConfig;
    }
    popup.SetActive(true);
    return &popup;
}

}  // namespace shop
