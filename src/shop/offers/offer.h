#pragma once
/// One time-limited special offer: its catalogue settings (limits, cooldowns, tiers, condition) and what the player
/// has done with it (shows, purchases, when it was last shown and bought), which is saved in the offers store under
/// the offer's id. Its status in the shop is always worked out from the two times and the clock.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/data_offer.h"
#include "shop/offers/offer_types.h"

namespace shop {

struct OffersTier {
    /// The lowest player tier at which this tier applies.
    int level = 0;
    Pack packs = UNKNOWN_PACK;
};

class Offer : public std::enable_shared_from_this<Offer> {
  public:
    /// How long a shown offer stays in the shop.
    static constexpr int maxTimeLifeInShopInSecunds = 3600;
    static constexpr int MIN_PROGRESSIVE_TIER = 1;
    static constexpr int MAX_PROGRESSIVE_TIER = 5;
    /// How far before now the earlier of the two times is put when the clock went back.
    static constexpr int FIX_TIME_GAP = 120;

    // Catalogue content.
    std::string idOffer;
    std::string keyLocalizeMessage;
    OfferName condition = OfferName::Zero;
    std::string groupProgressive;
    int maxCountShowSession = 1;
    int maxCountShow = INT_MAX;
    int maxCountBought = INT_MAX;
    int cooldownIfBought = 1;
    int cooldownIfNotBought = 1;
    std::vector<OffersTier> tiersConvert;
    std::vector<OffersTier> tiersProgress;

    // State of the run; all but countShowSession are saved.
    int countShowSession = 0;
    int countShowConversion = 0;
    int countShowProgression = 0;
    int countBoughtConversion = 0;
    int countBoughtProgression = 0;
    int timeAddedToShop = 0;
    int timeLastBought = 0;
    Pack lastPackShown = UNKNOWN_PACK;
    OfferType lastTypeShown = OfferType::conversion;
    bool takeInTier = false;

    int CountShow() const { return countShowConversion + countShowProgression; }
    int CountBought() const { return countBoughtConversion + countBoughtProgression; }

    StatusOffer GetCurrentStatus() const;
    bool CanBeBought() const;
    /// Limits, status, a tier for the player's tier, then the condition, stopping at the first that fails. The
    /// condition may throw for an unknown condition or an unreadable count.
    bool CanBeShow(int tier, OfferType type) const;
    bool ContaintSuitableTier(int tier, OfferType type) const;
    Pack GetSuitablePack(int tier, OfferType type) const;

    /// Records a show, saves, opens the popup and reports the show.
    void Show(Pack pack, OfferType type);
    void ShowForTier(int tier, OfferType type) { Show(GetSuitablePack(tier, type), type); }
    /// Records a purchase of the last shown pack, saves and reports it.
    void Buy();

    void SaveToPP() const;
    /// Resets the counters and takes the saved ones; throws when the offers store or the record cannot be read.
    void LoadFromPP();
    /// Moves times that lie in the future back to now.
    void FixTime();

    /// The group's tier, read from and written to the plain store, clamped to 1..5 on writing.
    int CurrentProgressiveTier() const;
    void SetCurrentProgressiveTier(int tier) const;

    // The offer statistics of the plain store.
    static int PurchasersCountHaveBought();
    static void SetPurchasersCountHaveBought(int count);
    /// Hundredths of the store's currency, summed over every purchase.
    static float TotalAmountPaid();
    static void SetTotalAmountPaid(float amount);
    static float MostExpensivePurchase();
    static void SetMostExpensivePurchase(float amount);

    core::DataOffer ToData() const;
    void FromData(const core::DataOffer& data);

  private:
    const std::vector<OffersTier>& TiersOf(OfferType type) const;
};

/// The tier kept for a progressive group, 0 when none was.
int GetTierProgressiveGroup(const std::string& group);
void SetTierProgressiveGroup(const std::string& group, int tier);

}  // namespace shop
