/*
 * Chooses the running promotion for the slots and reads the star gold factor from that choice. The
 * slots point into the caller's list, which must outlive them.
 */
#include "server/catalogue/promotion.h"

namespace server {

std::array<PromotionSlot, PROMOTION_SLOTS> RunningPromotions(const std::vector<Promotion>& promotions,
                                                             std::int64_t now) {
    std::array<PromotionSlot, PROMOTION_SLOTS> slots{};
    for (const Promotion& promotion : promotions) {
        PromotionSlot& slot = slots.at(static_cast<std::size_t>(promotion.slot));
        // The end is exclusive: with ends at 100, moment 99 leaves 1 second and moment 100 is past
        // it.
        if (slot.promotion || now < promotion.starts || now >= promotion.ends) continue;
        slot = {&promotion, promotion.ends - now};
    }
    return slots;
}

float StarGoldFactor(const std::array<PromotionSlot, PROMOTION_SLOTS>& slots) {
    for (const PromotionSlot& slot : slots)
        if (slot.promotion && slot.promotion->code == STAR_GOLD_CODE) return slot.promotion->koef;
    return 1;
}

}  // namespace server
