#pragma once
/// An offer as the player sees it: as a popup over the level screen when it is shown, counting down an hour from
/// its opening, and as a card on the shop's offer page for the hour after the show, hiding itself when that hour
/// ends. It finds its pack in the catalogue and fills the contents, the price and the discount badge.
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "shop/offers/offer.h"
#include "shop/offers/offers_config.h"

namespace shop {

/// One content slot: the kind's picture and the count.
class OfferItem : public engine::Component {
  public:
    engine::Ref<engine::Sprite> itemIcon;
    engine::Ref<engine::Label> itemNumber;
};

class OfferPopup : public engine::Component {
  public:
    static constexpr double TICK_SECONDS = 1.0;

    Pack thePack = UNKNOWN_PACK;
    std::shared_ptr<Offer> currentOffer;
    std::shared_ptr<OffersConfig> offersConfig;
    engine::Ref<engine::Label> timer;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<engine::Object> discountSprite;
    engine::Ref<engine::Label> discountText;
    engine::Ref<engine::Object> moneyBuyButton;
    engine::Ref<engine::Label> priceMoneyButtonText;
    engine::Ref<engine::Label> crossedPriceMoneyButtonText;
    engine::Ref<engine::Object> goldBuyButton;
    engine::Ref<engine::Label> priceGoldButtonText;
    engine::Ref<engine::Label> crossedPriceGoldButtonText;
    std::vector<engine::Ref<OfferItem>> items;
    bool isInShop = false;
    std::optional<PackData> packData;

    void ClosePopup();
    void OnClickToShop() { ClosePopup(); }
    void OnEndClosePopupAnimation();

    /// "01:00:00".
    static std::string TimerText(int secondsLeft);

  protected:
    void Start() override;

  private:
    void ShowPrice(const PackData& pack);
    engine::Routine PopupCountdown();
    engine::Routine CardCountdown();
};

/// The shop's offer page: a card for every offer in the shop, made when the page is enabled, removed when disabled.
class SetOffersInStore : public engine::Component {
  public:
    engine::Ref<engine::Object> offersContainer;
    engine::Template offerPackPreviewPrefab;
    std::vector<engine::Ref<engine::Object>> offerPreviews;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Clear();
};

}  // namespace shop
