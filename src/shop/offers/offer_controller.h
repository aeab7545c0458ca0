#pragma once
/// The offers controller: it decides whether a special offer is shown, which one and with which pack, and opens its
/// popup. A player who never bought an offer is in conversion mode, where each unbought show raises the tier; after
/// a first purchase the tier follows what the player has paid in the store. The level screen asks it once, seven
/// seconds into a level from 40 on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/template.h"
#include "shop/offers/offer.h"
#include "shop/offers/offers_config.h"
#include "table/roles/level_ads.h"

namespace shop {

class OfferController : public table::Offers {
  public:
    static inline OfferController* Instance = nullptr;
    /// The master switch of selection; on from the start.
    static inline bool isOffersTurnedOn = true;
    /// Paid totals (hundredths) below each value give the key as the progressive tier.
    static const std::vector<std::pair<int, int>>& progressiveTierScale();

    int CountActivePopup = 0;
    std::vector<std::shared_ptr<Offer>> allOffers;
    /// The catalogue, shared with the popups and the price updater; set in the scene.
    std::shared_ptr<OffersConfig> offersConfig;
    engine::Template popupTemplate;
    /// Where popups are made; "UI Root" when empty.
    engine::Ref<engine::Object> popupParent;
    /// A selection without the switch test at the next frame, for trying offers out.
    bool flag = false;

    bool TryActivateOffer() override;
    bool TryActivateOffers(const std::vector<std::shared_ptr<Offer>>& offers);
    bool TryActivateHowConversion(const std::vector<std::shared_ptr<Offer>>& offers);
    bool TryActivateHowProgressive(const std::vector<std::shared_ptr<Offer>>& offers);
    bool TryActiveOffer(Offer& offer, int tier, OfferType type);

    int GetTierLvlConversion() const;
    std::map<std::string, int> ReCalculateProgressiveTier() const;
    static int CalculateLvlProgressiveTier(float sum);

    std::vector<std::shared_ptr<Offer>> GetActiveOffers() const;
    bool AreActiveOffers() const { return !GetActiveOffers().empty(); }
    bool IsTimeForOffer(int sec) const;
    std::shared_ptr<Offer> GetOfferWithLastShownPack(Pack pack) const;
    engine::Object* CreateOfferPopup(Offer& offer);

    /// Takes the catalogue's offers and loads what was saved of each.
    void Initialize();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace shop
