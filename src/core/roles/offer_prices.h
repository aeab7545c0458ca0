#pragma once
/// The offer catalogue's price texts as a change of the term store's language sees them: the catalogue rebuilds
/// them so that pack prices follow. The catalogue lives with the shop.
#include "engine/component.h"

namespace core {

class OfferPrices : public engine::Component {
  public:
    virtual void PriceUpdate() = 0;
};

}  // namespace core
