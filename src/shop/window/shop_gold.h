#pragma once
/// The shop window "ShopGoldWindow": three tabs, the gold lots (with the video and the ad removal), the sets, and
/// the offers now in the shop. Each lot shows its gold and its price text, raised or discounted by a running
/// promotion; the buy buttons are given their lots. The shop itself never changes gold.
#include "engine/object.h"
#include "engine/widgets/controls/toggle.h"
#include "flow/roles/gold_shop.h"

namespace shop {

enum class ShopTab { GOLD = 0, MAGIC = 1, OFFER = 2 };

class ShopGold : public flow::GoldShop {
  public:
    static constexpr const char* WINDOW = "ShopGoldWindow(Clone)";
    static constexpr double OFFLINE_MESSAGE_DELAY = 0.5;
    static constexpr int GOLD_TAB_LOTS = 7;

    ShopTab shopTab = ShopTab::GOLD;
    engine::Ref<engine::Object> tabsContainer;
    /// The width that the tab bar shares among its shown tabs.
    float tabsWidth = 900;
    engine::Ref<engine::Toggle> goldTab, magicTab, offerTab;
    engine::Ref<engine::Object> goldContainer, magicContainer, offersContainer;

    ShopGold() { isInoughGold = true; }

    void TabSwitcher(ShopTab tab);
    void TabValue(bool gold, bool magic, bool offer);
    void UpdateItems(bool isGold);
    void Toggle();

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    engine::Routine ShowMsg();
};

/// A tab button of the shop.
class SetShopTab : public engine::Component {
  public:
    ShopTab tab = ShopTab::GOLD;
    engine::Ref<ShopGold> shop;
    void SetTab();
    void OnClick() override { SetTab(); }
};

}  // namespace shop
