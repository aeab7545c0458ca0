#pragma once
/// The store's localised price texts of the shop items, as the promotion badge asks for them. The shop provides
/// them.
#include <string>

#include "engine/component.h"

namespace core {

class PriceTexts : public engine::Component {
  public:
    /// The price text of shop item `i`: its normal price for `koef` 0, else the price of its discount product
    /// of that percent.
    virtual std::string PriceLocalize(int i, int koef) const = 0;
};

}  // namespace core
