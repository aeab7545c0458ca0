#pragma once
/// The shop window as the boosters and magic cards open it when gold falls short: they tell it whether the
/// player's gold was enough. The shop itself lives with the shop layer, on "ShopGoldWindow(Clone)".
#include "engine/component.h"

namespace flow {

class GoldShop : public engine::Component {
  public:
    bool isInoughGold = false;
};

}  // namespace flow
