#pragma once
/// The buy button of an offer popup or shop card. A gold pack is a gold request on the pack's name, after a test of
/// the player's gold; a store pack starts the store purchase of its product. Either way the offer counts as bought
/// at the tap, and inside a level the magic-card buttons of the cards the pack holds are marked.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/windows/window_animation.h"
#include "engine/component.h"
#include "engine/template.h"
#include "shop/offers/offer.h"
#include "shop/offers/offers_config.h"

namespace shop {

class BuyOffer : public engine::Component {
  public:
    static constexpr const char* LEVEL_SCREEN = "LevelWindow";

    std::shared_ptr<Offer> currentOffer;
    std::optional<PackData> packData;
    Pack pack = UNKNOWN_PACK;
    engine::Template wndShopGold;
    /// The level screen's object, when it was active as the button started.
    engine::Ref<engine::Object> m_level;
    engine::Ref<core::WindowAnimation> exit;
    engine::Ref<engine::Object> magicFree, magicAside, magicNext, magicUp;
    std::vector<engine::Ref<engine::Object>> allMagic;

    void OnClick() override;

    /// The item name that analytics report for a gold pack, as "1 Extra5 + 1Joker".
    static std::string GoldPackItemName(const PackData& pack);

  protected:
    void Start() override;

  private:
    void TakeFromPopup();
    void BuyForGold();
    void BuyInStore();
    /// Marks the buttons of the cards that the pack holds.
    void Mark() const;
};

}  // namespace shop
