#pragma once
/// The names and numbers of the offers: the two modes that pick a tier, an offer's state in the shop, the nine
/// offers (whose names are their ids and progressive groups) and their 72 packs, eight slots each.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace shop {

enum class OfferType { conversion = 11, progressive = 22 };
enum class StatusOffer { canShow = 0, inShop = 1, onCooldown_Bought = 2, onCooldown_NotBought = 3 };
enum class OfferName {
    XJoker = 0,
    XFree = 1,
    JokerFree = 2,
    XJokerFree = 3,
    GoldMagic = 4,
    Gold = 5,
    GoldFree = 6,
    GoldJoker = 7,
    GoldJokerFree = 8,
    Zero = 9
};

inline constexpr int OFFER_COUNT = 9;
inline constexpr int SLOT_COUNT = 8;
inline constexpr std::array<std::string_view, OFFER_COUNT + 1> OFFER_NAMES{
    "XJoker", "XFree",    "JokerFree", "XJokerFree",    "GoldMagic",
    "Gold",   "GoldFree", "GoldJoker", "GoldJokerFree", "Zero"};
/// Slot s of offer k is the pack 8k + s.
inline constexpr std::array<std::string_view, SLOT_COUNT> SLOT_NAMES{"1c", "2c", "3c", "4c", "5c", "1p", "2p", "3p"};
/// The first four offers are sold for gold, the others in the store.
inline constexpr int FIRST_STORE_OFFER = 4;

/// A pack: 8 × offer + slot, or UNKNOWN_PACK.
using Pack = int;
inline constexpr Pack UNKNOWN_PACK = -1;
inline constexpr Pack PACK_COUNT = OFFER_COUNT * SLOT_COUNT;

constexpr Pack PackOf(OfferName offer, int slot) {
    return static_cast<int>(offer) * SLOT_COUNT + slot;
}
constexpr OfferName OfferOfPack(Pack pack) {
    return static_cast<OfferName>(pack / SLOT_COUNT);
}
constexpr int SlotOfPack(Pack pack) {
    return pack % SLOT_COUNT;
}

std::string_view OfferNameText(OfferName offer);
/// "XJoker_2c"; "_unknown" for UNKNOWN_PACK.
std::string PackName(Pack pack);
/// The pack of a name such as "GoldFree_3p"; none for any other text.
std::optional<Pack> PackByName(std::string_view name);

}  // namespace shop
