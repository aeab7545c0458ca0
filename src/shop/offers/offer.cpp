/*
 * Keeps the life cycle of a special offer: whether it may be shown, with which pack, and what
 * happened to it. The status is derived from the last show, the last purchase and the current
 * time, so no timer has to run. Showing and buying update the counters and times, save them, and
 * then notify analytics. Loading restores that record and repairs times that lie in the future.
 * The purchase count, paid total and progressive tiers lie in a separate store shared by all
 * offers.
 */
#include "shop/offers/offer.h"

#include <algorithm>
#include <limits>

#include "core/game/game_manager.h"
#include "core/storage/player_prefs_extend.h"
#include "core/storage/store_saver.h"
#include "engine/log.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "shop/offers/offer_controller.h"
#include "shop/offers/offers_condition.h"

namespace shop {
namespace {

constexpr std::string_view PURCHASERS_KEY = "PurchasersCountHaveBought";
constexpr std::string_view TOTAL_PAID_KEY = "TotalAmountPaid";
constexpr std::string_view MOST_EXPENSIVE_KEY = "MostExpensivePurchase";

int Now() {
    return core::GameManager::GetCurrentDate();
}

}  // namespace

// With a show at 1000 and no purchase, the shop time ends at 1000 + 3600 = 4600. At 2000 the offer
// is in the shop; with a cooldownIfNotBought of 7200 it cools down at 5000 and can be shown again
// from 11800. A purchase later than the show ends the shop status at once. The sums are long long
// because a large cooldown added to a clock value could overflow int.
StatusOffer Offer::GetCurrentStatus() const {
    const int now = Now();
    const long long added = timeAddedToShop, bought = timeLastBought;
    const long long shopEnd = added + maxTimeLifeInShopInSecunds;
    if (bought < added && added < now && now < shopEnd) return StatusOffer::inShop;
    if (added < bought && bought < now && now < bought + cooldownIfBought) return StatusOffer::onCooldown_Bought;
    if (shopEnd < now && now < shopEnd + cooldownIfNotBought) return StatusOffer::onCooldown_NotBought;
    return StatusOffer::canShow;
}

bool Offer::CanBeBought() const {
    return CountBought() < maxCountBought && GetCurrentStatus() == StatusOffer::inShop;
}

const std::vector<OffersTier>& Offer::TiersOf(OfferType type) const {
    return type == OfferType::conversion ? tiersConvert : tiersProgress;
}

bool Offer::CanBeShow(int tier, OfferType type) const {
    if (CountShow() >= maxCountShow) return false;
    // The session count is not saved and starts from 0 at each load, unlike the totals tested
    // around it.
    if (countShowSession >= maxCountShowSession) return false;
    if (CountBought() >= maxCountBought) return false;
    if (GetCurrentStatus() != StatusOffer::canShow) return false;
    if (!ContaintSuitableTier(tier, type)) return false;
    return OffersCondition::Get(condition)();
}

bool Offer::ContaintSuitableTier(int tier, OfferType type) const {
    const auto& tiers = TiersOf(type);
    return std::any_of(tiers.begin(), tiers.end(), [tier](const OffersTier& t) { return t.level <= tier; });
}

// Picks the highest level that does not exceed the tier: with levels 1, 3 and 5 and tier 4, the
// pack of level 3. The first entry is the starting choice without a test against the tier, so the
// list must begin with its lowest level, and CanBeShow() should have passed first.
Pack Offer::GetSuitablePack(int tier, OfferType type) const {
    const auto& tiers = TiersOf(type);
    if (tiers.empty()) return UNKNOWN_PACK;
    const OffersTier* best = &tiers.front();
    for (auto it = tiers.begin() + 1; it != tiers.end(); ++it)
        if (it->level <= tier && it->level > best->level) best = &*it;
    return best->packs;
}

// The pack, counters and time are set and saved before the popup is made, because
// CreateOfferPopup() reads lastPackShown from this offer.
void Offer::Show(Pack pack, OfferType type) {
    lastTypeShown = type;
    lastPackShown = pack;
    ++(type == OfferType::conversion ? countShowConversion : countShowProgression);
    ++countShowSession;
    timeAddedToShop = Now();
    if (type == OfferType::progressive && !groupProgressive.empty()) takeInTier = true;
    SaveToPP();
    if (OfferController::Instance) OfferController::Instance->CreateOfferPopup(*this);
    if (auto* analytics = online::DevtodevTarnwick::_instance) analytics->ShowSpecialOffer(idOffer, PackName(pack));
}

// Relies on the type and pack left by the last Show() to choose the counter and the reported name.
// Raising the shared purchase count above 0 also moves the controller from conversion to
// progressive selection.
void Offer::Buy() {
    SetPurchasersCountHaveBought(PurchasersCountHaveBought() + 1);
    ++(lastTypeShown == OfferType::conversion ? countBoughtConversion : countBoughtProgression);
    timeLastBought = Now();
    if (lastTypeShown == OfferType::progressive && !groupProgressive.empty()) {
        takeInTier = false;
        // The setter clamps, so a group at tier 5 stays at 5, and a group with no stored tier goes
        // from 0 to 1.
        SetCurrentProgressiveTier(CurrentProgressiveTier() + 1);
    }
    SaveToPP();
    if (auto* analytics = online::DevtodevTarnwick::_instance)
        analytics->BuySpecialOffer(idOffer, PackName(lastPackShown));
}

core::DataOffer Offer::ToData() const {
    // The values are matched by position, so this order must follow the fields of DataOffer.
    return {countShowConversion, countShowProgression, countBoughtConversion, countBoughtProgression,
            timeAddedToShop,     timeLastBought,       lastPackShown,         static_cast<int>(lastTypeShown),
            takeInTier};
}

void Offer::FromData(const core::DataOffer& data) {
    countShowConversion = data.countShowConversion;
    countShowProgression = data.countShowProgression;
    countBoughtConversion = data.countBoughtConversion;
    countBoughtProgression = data.countBoughtProgression;
    timeAddedToShop = data.timeAddedToShop;
    timeLastBought = data.timeLastBought;
    lastPackShown = data.lastPackShown;
    lastTypeShown = static_cast<OfferType>(data.lastTypeShown);
    takeInTier = data.takeInTier;
}

// Does nothing without an id or before the offers store is open; LoadFromPP() opens the store.
void Offer::SaveToPP() const {
    if (idOffer.empty() || !core::OfferGameSaver::storeSaver) return;
    core::StoreSaver& saver = *core::OfferGameSaver::storeSaver;
    saver.SetDataOffer(idOffer, ToData());
    saver.Save();
}

void Offer::LoadFromPP() {
    if (idOffer.empty()) return;
    countShowSession = 0;
    // Everything is reset before reading, so an offer without a saved record starts from zero. The
    // pack and type are then set explicitly and do not depend on the defaults of DataOffer.
    FromData({});
    lastPackShown = UNKNOWN_PACK;
    lastTypeShown = OfferType::conversion;
    if (!core::OfferGameSaver::storeSaver) core::StoreSaver::Create().Load();
    if (const auto saved = core::OfferGameSaver::storeSaver->GetDataOffer(idOffer)) FromData(*saved);
    FixTime();
}

// Rewrites both times even if only one is in the future, keeping which came later, since that
// tells a bought offer from an unbought one. With now 5000, a show at 6000 and no purchase become
// a show at 5000 and a purchase time of 4880, still unbought.
void Offer::FixTime() {
    const int now = Now();
    if (now >= timeAddedToShop && now >= timeLastBought) return;
    if (timeLastBought < timeAddedToShop) {
        timeAddedToShop = now;
        timeLastBought = now - FIX_TIME_GAP;
    } else {
        timeAddedToShop = now - FIX_TIME_GAP;
        timeLastBought = now;
    }
    SaveToPP();
    engine::Log::Error("Offer times was fixed.");
}

int GetTierProgressiveGroup(const std::string& group) {
    return core::PlayerPrefsExtend::GetInt(group, 0);
}

void SetTierProgressiveGroup(const std::string& group, int tier) {
    core::PlayerPrefsExtend::SetInt(group, std::clamp(tier, Offer::MIN_PROGRESSIVE_TIER, Offer::MAX_PROGRESSIVE_TIER));
}

int Offer::CurrentProgressiveTier() const {
    return GetTierProgressiveGroup(groupProgressive);
}

void Offer::SetCurrentProgressiveTier(int tier) const {
    SetTierProgressiveGroup(groupProgressive, tier);
}

int Offer::PurchasersCountHaveBought() {
    return core::PlayerPrefsExtend::GetInt(PURCHASERS_KEY, 0);
}

void Offer::SetPurchasersCountHaveBought(int count) {
    core::PlayerPrefsExtend::SetInt(PURCHASERS_KEY, count);
}

float Offer::TotalAmountPaid() {
    return core::PlayerPrefsExtend::GetFloat(TOTAL_PAID_KEY, 0);
}

void Offer::SetTotalAmountPaid(float amount) {
    core::PlayerPrefsExtend::SetFloat(TOTAL_PAID_KEY, amount);
}

float Offer::MostExpensivePurchase() {
    // With nothing saved this gives the lowest float, so the first real amount compared with it is
    // larger.
    return core::PlayerPrefsExtend::GetFloat(MOST_EXPENSIVE_KEY, std::numeric_limits<float>::lowest());
}

void Offer::SetMostExpensivePurchase(float amount) {
    core::PlayerPrefsExtend::SetFloat(MOST_EXPENSIVE_KEY, amount);
}

}  // namespace shop
