#pragma once
/// The store's price texts of the shop lots, as the shop, the promotion badges and the lose window show them: a
/// lot's base product, or the discount product of a running promotion's percent.
#include <memory>
#include <string>
#include <string_view>

#include "core/roles/offer_prices.h"
#include "core/roles/price_texts.h"

namespace shop {

class OffersConfig;

class LocalPriceString {
  public:
    /// What a price reads as while the store has not given it.
    static constexpr std::string_view MISSING_PRICE = "(ﾟ︵ﾟ)";

    static std::string PriceLocalize(int i, int koef);
    static std::string GetLocalPriceValue(std::string_view key);
};

/// The price texts as the player-state store's promotion badge asks for them.
class ShopPriceTexts : public core::PriceTexts {
  public:
    std::string PriceLocalize(int i, int koef) const override { return LocalPriceString::PriceLocalize(i, koef); }
};

/// Holds the offer catalogue and rebuilds it when prices arrive or the language changes.
class PriceLocalizeUpdate : public core::OfferPrices {
  public:
    std::shared_ptr<OffersConfig> offersConfig;
    void PriceUpdate() override;
};

}  // namespace shop
