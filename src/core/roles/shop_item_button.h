#pragma once
/// A buy button of one shop item, as the promotion badge points it at the promoted item. The shop's buy button
/// provides it.
#include <string>

#include "engine/component.h"

namespace core {

class ShopItemButton : public engine::Component {
  public:
    /// The item name to buy and the shop item's number.
    std::string lot;
    int index = 0;
};

}  // namespace core
