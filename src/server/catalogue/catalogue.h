#pragma once
/// Everything the server sells or gives away: the shop's twelve lots with their store products, the four magic cards,
/// the 72 offer packs, the gold-priced buys and the wheel's eight prizes.
#include "server/catalogue/grant.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

inline constexpr int SHOP_LOTS = 12;
inline constexpr int WHEEL_SECTORS = 8;
inline constexpr int OFFERS = 9;
inline constexpr int PACKS_PER_OFFER = 8;
inline constexpr int CONTENT_SETS = 4;

enum class LotKind { Gold, Video, AdRemoval, Set };

/// One lot of the shop. Its name is the store's name, "_" and the key ("GooglePlay_gold_1").
struct ShopLot {
    std::string key;
    LotKind kind = LotKind::Gold;
    int gold = 0;
    double price = 0;            // what the shop shows; the store charges it
    std::string product;         // the store's base product; empty for the video lot
    std::vector<int> bonuses;    // percent more gold of the "_gold" variants
    std::vector<int> discounts;  // percent off of the "_price" variants
    Grant contents;              // of a set, besides its gold
};

struct MagicCard {
    std::string lot;
    int price = 0;
};

/// An offer pack: sold for gold when `gold` is above 0, otherwise as the store's `product`.
struct Pack {
    std::string name;  // offer and slot, as "XJoker_1c"
    int gold = 0;
    std::string product;
    Grant contents;
};

struct WheelPrize {
    std::string lot;  // may hold "{store}"
    int count = 0;    // the amount the game shows
    Grant grant;
};

struct Catalogue {
    std::array<ShopLot, SHOP_LOTS> lots;
    std::array<MagicCard, MAGIC_KINDS> magic;
    std::vector<Pack> packs;
    std::array<WheelPrize, WHEEL_SECTORS> wheel;
    std::map<std::string, int, std::less<>> instantPrices;  // buys for gold that add no count
    int undoPrice = 0;
    int spinPrice = 0;

    /// The shop lot that a lot name of any store names.
    std::optional<int> LotIndex(std::string_view lotName) const;
    const Pack* FindPack(std::string_view name) const;
    std::optional<int> MagicIndex(std::string_view lot) const;
    /// What a store product gives when bought as the named lot or pack; nothing when the product does not belong to
    /// it. A bonus variant adds its percent of the gold, rounded to the nearest with halves to even.
    std::optional<Grant> ProductGrant(std::string_view lotName, std::string_view product) const;
    /// The prize that a wheel lot names, with "{store}" read as any store's name.
    const WheelPrize* FindWheelPrize(std::string_view lot) const;
};

/// The store names that lot names begin with, and the one taken when a device names none.
inline constexpr std::array<std::string_view, 2> STORE_NAMES = {"GooglePlay", "AppStore"};
inline constexpr std::string_view DEFAULT_STORE = "GooglePlay";
/// Stands for the store's name in wheel lots.
inline constexpr std::string_view STORE_PLACEHOLDER = "{store}";

/// The wheel lot as a device of that store sends it.
std::string WheelLotFor(std::string_view lot, std::string_view store);

/// The pack names of one offer, in slot order, and which content set each slot holds.
inline constexpr std::array<std::string_view, PACKS_PER_OFFER> PACK_SLOTS = {"1c", "2c", "3c", "4c",
                                                                             "5c", "1p", "2p", "3p"};
inline constexpr std::array<int, PACKS_PER_OFFER> SLOT_CONTENT_SET = {0, 0, 0, 1, 1, 1, 2, 3};

}  // namespace server
