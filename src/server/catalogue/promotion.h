#pragma once
/// The promotions the server runs, and what each of the game's two promotion slots shows at a moment.
#include "server/catalogue/catalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace server {

inline constexpr int PROMOTION_SLOTS = 2;
/// The code of a first three-star win paid with more gold.
inline constexpr std::string_view STAR_GOLD_CODE = "103";

struct Promotion {
    int slot = 0;
    std::string code;  // "102", "103", "104" or "105"
    std::string message;
    std::string image;  // a file of the promotion pictures
    float koef = 1;
    int type = 0;                        // 2 or more: for new players
    std::array<float, SHOP_LOTS> koefs;  // per shop lot; 1.0 takes `koef`
    std::int64_t starts = 0;             // Unix seconds, inclusive
    std::int64_t ends = 0;               // exclusive

    Promotion() { koefs.fill(1); }
};

/// A slot's promotion and its seconds left; no promotion when `promotion` is empty.
struct PromotionSlot {
    const Promotion* promotion = nullptr;
    std::int64_t secondsLeft = 0;
};

/// For each slot, the first promotion listed that runs at `now`.
std::array<PromotionSlot, PROMOTION_SLOTS> RunningPromotions(const std::vector<Promotion>& promotions,
                                                             std::int64_t now);

/// The factor of the star gold: the first slot's running "103" promotion, else the second's, else 1.
float StarGoldFactor(const std::array<PromotionSlot, PROMOTION_SLOTS>& slots);

}  // namespace server
