/*
 * Turns a lot number and a percent into a product id and reads that product's text from
 * Purchaser::allPrices. A missing price asks the purchaser to start the payment service, so merely
 * showing a price can set it going.
 */
#include "shop/store/local_price_string.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "shop/offers/offers_config.h"
#include "shop/store/product_ids.h"
#include "shop/store/purchaser.h"

namespace shop {

// Lot 3 with koef 60 reads the price of "gold120_price60"; koef 0 or 30 is no discount of that lot
// and reads "gold120".
std::string LocalPriceString::PriceLocalize(int i, int koef) {
    const LotProducts* family = LotFamily(i);
    if (!family) return fmt::format("Unknown data for i= {}", i);
    const bool discounted =
        std::find(family->discounts.begin(), family->discounts.end(), koef) != family->discounts.end();
    return GetLocalPriceValue(discounted ? DiscountProduct(*family, koef) : std::string(family->base));
}

std::string LocalPriceString::GetLocalPriceValue(std::string_view key) {
    const auto lookUp = [key]() -> const std::string* {
        const auto found = Purchaser::allPrices.find(std::string(key));
        return found == Purchaser::allPrices.end() ? nullptr : &found->second;
    };
    if (const std::string* text = lookUp()) return *text;
    if (Purchaser::Instance) Purchaser::Instance->InitializePurchasing();
    engine::Log::Warning("LocalPriceString: no price of {}", key);
    // Looked up a second time because the service may deliver its prices while
    // InitializePurchasing runs.
    if (const std::string* text = lookUp()) return *text;
    return std::string(MISSING_PRICE);
}

void PriceLocalizeUpdate::PriceUpdate() {
    if (offersConfig) offersConfig->FillTotalInfo();
}

}  // namespace shop
