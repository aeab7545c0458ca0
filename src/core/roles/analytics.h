#pragma once
/// The analytics wrapper as the player-state store and the windows see it: the promotion fields that its
/// promotion events report. The wrapper itself lives with the online services.
#include <string>

#include "engine/component.h"

namespace core {

class Analytics : public engine::Component {
  public:
    /// The goods and the price of the promotion on show.
    std::string goodsSale;
    std::string priceSale;
};

}  // namespace core
