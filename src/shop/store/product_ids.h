#pragma once
/// The products that the payment service sells: one family per shop lot (a base product, bonus variants for more
/// gold and discount variants for a lower price) and one product per real-money offer pack. Every id stands exactly
/// as the store's catalogue has it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/offers/offer_types.h"

namespace shop {

/// One shop lot's products; the lot index is the shop's.
struct LotProducts {
    int lot;
    std::string_view base;
    /// Percent off of the "_price" variants; the "_gold20" and "_gold50" variants exist for every lot but the ad
    /// removal.
    std::vector<int> discounts;
    std::string_view itemName;
    /// Gold reported to analytics: the base product, +20 % and +50 %.
    std::array<int, 3> gold;
};

inline constexpr int BONUS_20 = 20;
inline constexpr int BONUS_50 = 50;
inline constexpr std::string_view AD_REMOVAL_PRODUCT = "addelete";

/// The eleven lot families, in lot order (lot 5, the video, has no product).
const std::vector<LotProducts>& LotFamilies();
const LotProducts* LotFamily(int lot);

/// The products of the five store offers, in pack slot order.
const std::array<std::array<std::string_view, SLOT_COUNT>, OFFER_COUNT - FIRST_STORE_OFFER>& OfferPackProducts();
/// The product of a real-money pack; none for a gold pack.
std::optional<std::string_view> PackProduct(Pack pack);

std::string BonusProduct(const LotProducts& family, int percent);
std::string DiscountProduct(const LotProducts& family, int percent);

/// What a product id is: a variant of a shop lot, or an offer pack.
struct ProductMeaning {
    /// The lot, for a shop lot's product.
    std::optional<int> lot;
    /// The pack, for an offer pack's product.
    Pack pack = UNKNOWN_PACK;
    /// The name analytics report, the gold they report, and whether it is a promotion's variant.
    std::string itemName;
    int gold = 0;
    bool sale = false;
};
std::optional<ProductMeaning> MeaningOfProduct(std::string_view productId);

/// Every product id, the 57 of the lots then the 40 of the packs.
std::vector<std::string> AllProductIds();

}  // namespace shop
