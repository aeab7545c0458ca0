#pragma once
/// The in-level button of one magic card: it shows the owned count, the price or the active mark, and a tap uses
/// an owned card, or buys one with gold and uses it, or opens the shop when gold falls short.
#include "engine/component.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/level.h"

namespace flow {

class MagicCardLevel : public engine::Component {
  public:
    engine::Template wndShop;
    engine::Ref<engine::Object> info;
    engine::Ref<engine::Label> number;
    engine::Ref<engine::Object> tick;
    engine::Ref<engine::Sprite> cost;
    engine::Ref<engine::Label> price;
    /// The kind, 0 to 3.
    int index = 0;
    engine::Ref<table::Level> m_level;
    int gold = 0;
    int priceInGold = 0;
    /// Set by an offer bought in play that holds magic cards: the count shows instead of the mark.
    bool isOfferPurchasing = false;

    /// The tap; a disabled button swallows it.
    void OnClick() override;
    void UpdateInfo();
    /// The owned count, never below 0.
    int Rezult() const;
    void UseMagicCard();
    void BuyMagicCardInLevel();
    void ShowStor();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    table::Level* LevelScreen();
};

}  // namespace flow
