#pragma once
/// Which shop items the two running promotions change, and by how much. Percents and factors are worked in
/// 32-bit floats, as the server's factors are meant: 0.7 is a 30 % discount, and 25 gold times 1.5 rounds to 38.
#include <optional>

#include "core/player/action_data.h"
#include "core/player/shop_items.h"

namespace core {

/// round(K × gold), halves to the even neighbour.
int PromotedGold(float koef, int gold);
/// The "+" percent of more gold: round(K × 100) − 100.
int PlusPercent(float koef);
/// The "-" percent of a lower price: 100 − trunc(K × 100).
int MinusPercent(float koef);
/// K × price rounded to cents, halves to the even neighbour.
float PromotedPrice(float koef, float price);

/// What the promotion badge shows: how many items are promoted and the first one of them.
struct PromotionBadge {
    /// Items promoted, counted until one differs from the first; 0 when nothing is promoted.
    int count = 0;
    int recIndex = 0;
    int recPlus = 0;
    int recMinus = 0;
    int recGold = 0;
    /// The first item's price under the promotion.
    float salePrice = 0;
    /// The discount percent of the first item's new price text, when a discount code reached it.
    std::optional<int> newPricePercent;
};

/// Scans the shop items against both slots; the video gold and the ad removal never take part.
PromotionBadge ScanPromotions(const ActionData& slot0, const ActionData& slot1, const ShopGold& gold,
                              const ShopPrices& prices);

}  // namespace core
