#include "core/player/promotion_prices.h"

#include <cmath>

namespace core {
namespace {

constexpr float PERCENT = 100.0f;
constexpr int WHOLE = 100;
/// Items below this take the "104" discount.
constexpr int CHEAPER_FIRST_TWO_END = 2;

bool Holds(const ActionData& slot, std::string_view code) {
    return slot.Code == code;
}

/// The slot that holds the code, slot "0" first.
const ActionData* Holding(const ActionData& slot0, const ActionData& slot1, std::string_view code) {
    if (Holds(slot0, code)) return &slot0;
    if (Holds(slot1, code)) return &slot1;
    return nullptr;
}

}  // namespace

int PromotedGold(float koef, int gold) {
    const float product = koef * static_cast<float>(gold);
    return static_cast<int>(std::nearbyint(product));
}

int PlusPercent(float koef) {
    const float percent = koef * PERCENT;
    return static_cast<int>(std::nearbyint(percent)) - WHOLE;
}

int MinusPercent(float koef) {
    const float percent = koef * PERCENT;
    return WHOLE - static_cast<int>(std::trunc(percent));
}

float PromotedPrice(float koef, float price) {
    const float cents = koef * price * PERCENT;
    return std::nearbyint(cents) / PERCENT;
}

PromotionBadge ScanPromotions(const ActionData& slot0, const ActionData& slot1, const ShopGold& gold,
                              const ShopPrices& prices) {
    PromotionBadge badge;
    if (Holds(slot0, ActionCode::None) && Holds(slot1, ActionCode::None)) return badge;
    const ActionData* moreGold = Holding(slot0, slot1, ActionCode::MoreGold);
    const ActionData* cheaperFirstTwo = Holding(slot0, slot1, ActionCode::CheaperFirstTwo);
    const ActionData* cheaperAll = Holding(slot0, slot1, ActionCode::CheaperAll);

    for (int i = 0; i < SHOP_ITEM_COUNT; ++i) {
        if (i == VIDEO_GOLD_ITEM || i == AD_REMOVAL_ITEM) continue;
        float salePrice = prices[i];
        int itemGold = gold[i];
        int plus = 0, minus = 0;
        std::optional<int> pricePercent;
        if (moreGold) {
            const float k = moreGold->Koefs[i];
            itemGold = PromotedGold(k, itemGold);
            plus = PlusPercent(k);
        } else if (cheaperFirstTwo && i < CHEAPER_FIRST_TWO_END) {
            const float k = cheaperFirstTwo->Koefs[i];
            itemGold = PromotedGold(k, itemGold);
            minus = MinusPercent(k);
            pricePercent = minus;
        }
        if (cheaperAll) {
            const float k = cheaperAll->Koefs[i];
            itemGold = PromotedGold(k, itemGold);
            minus = MinusPercent(k);
            pricePercent = minus;
            salePrice = PromotedPrice(k, prices[i]);
        }
        if (plus == 0 && minus == 0) continue;

        ++badge.count;
        const bool recorded = badge.recPlus != 0 || badge.recMinus != 0;
        if (recorded && (plus != badge.recPlus || minus != badge.recMinus)) break;
        // The price is the recorded item's own, not that of whichever item the scan ended on.
        badge.recIndex = i;
        badge.recPlus = plus;
        badge.recMinus = minus;
        badge.recGold = itemGold;
        badge.salePrice = salePrice;
        badge.newPricePercent = pricePercent;
    }
    return badge;
}

}  // namespace core
