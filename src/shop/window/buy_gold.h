#pragma once
/// The buy button of one shop lot: a store purchase of the lot's product, the rewarded video of the video lot (three
/// a day, counted at the tap) or the ad removal. The shop and the promotion badges give it its lot.
#include "core/roles/shop_item_button.h"

namespace shop {

class BuyGold : public core::ShopItemButton {
  public:
    static constexpr const char* AD_DELETE_KEY = "ad_delete";

    void OnClick() override;

  protected:
    void Start() override;
};

}  // namespace shop
