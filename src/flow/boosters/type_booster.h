#pragma once
/// Every gold-priced booster and continue offer: its price field in the player-state store, the item name of its
/// gold request and what one purchase adds to the level in play. One table serves the booster row, the continue
/// offers and the shop's buy buttons.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/player/social_manager.h"

namespace flow {

enum class TypeBooster : std::int32_t {
    CardsBooster = 0,
    JokerBooster = 1,
    BoosterPack2 = 2,
    BoosterPack3 = 3,
    BoosterPack4 = 4,
    BoosterPack5 = 5,
    GoOn_X5 = 6,
    GoOn_X10 = 7,
    GoOn_Joker = 8,
    GoOn_2Joker = 9,
    GoOn_X5Joker = 10,
    GoOn_X5JokerFree = 11,
};

/// What one purchase of a kind adds to the level in play.
struct BoosterGift {
    int stockCards = 0;
    int jokers = 0;
    bool obstaclesRemoved = false;
};

struct BoosterKind {
    TypeBooster type;
    std::string_view name;
    int core::SocialManager::*price;
    /// Empty for a kind that is never sold.
    std::string_view itemName;
    BoosterGift gift;
};

inline constexpr std::array<BoosterKind, 12> BOOSTER_KINDS{{
    {TypeBooster::CardsBooster, "CardsBooster", &core::SocialManager::BUY_BOOSTER_CARDS, "buy_booster_cards", {5, 0}},
    {TypeBooster::JokerBooster, "JokerBooster", &core::SocialManager::BUY_BOOSTER_JOKER, "buy_booster_joker", {0, 1}},
    {TypeBooster::BoosterPack2, "BoosterPack2", &core::SocialManager::BUY_BOOSTER_PACK_2, "", {}},
    {TypeBooster::BoosterPack3,
     "BoosterPack3",
     &core::SocialManager::BUY_BOOSTER_PACK_3,
     "buy_booster_pack_3",
     {10, 1}},
    {TypeBooster::BoosterPack4,
     "BoosterPack4",
     &core::SocialManager::BUY_BOOSTER_PACK_4,
     "buy_booster_pack_4",
     {10, 2}},
    {TypeBooster::BoosterPack5,
     "BoosterPack5",
     &core::SocialManager::BUY_BOOSTER_PACK_5,
     "buy_booster_pack_5",
     {10, 2, true}},
    {TypeBooster::GoOn_X5, "GoOn_X5", &core::SocialManager::GoOn_X5, "GoOn_X5", {5, 0}},
    {TypeBooster::GoOn_X10, "GoOn_X10", &core::SocialManager::GoOn_X10, "GoOn_X10", {10, 0}},
    {TypeBooster::GoOn_Joker, "GoOn_Joker", &core::SocialManager::GoOn_Joker, "GoOn_Joker", {0, 1}},
    {TypeBooster::GoOn_2Joker, "GoOn_2Joker", &core::SocialManager::GoOn_2Joker, "GoOn_2Joker", {0, 2}},
    {TypeBooster::GoOn_X5Joker, "GoOn_X5Joker", &core::SocialManager::GoOn_X5Joker, "GoOn_X5Joker", {5, 1}},
    {TypeBooster::GoOn_X5JokerFree,
     "GoOn_X5JokerFree",
     &core::SocialManager::GoOn_X5JokerFree,
     "GoOn_X5JokerFree",
     {5, 1, true}},
}};

constexpr const BoosterKind& KindOf(TypeBooster type) {
    return BOOSTER_KINDS[static_cast<std::size_t>(type)];
}

/// The kind whose member name is `name`, as the continue window's offer objects are named.
constexpr std::optional<TypeBooster> TypeBoosterNamed(std::string_view name) {
    for (const BoosterKind& kind : BOOSTER_KINDS)
        if (kind.name == name) return kind.type;
    return std::nullopt;
}

}  // namespace flow
