/*
 * Finds what a name sent by a device stands for in the catalogue: a shop lot, a pack, a magic card
 * or a wheel prize. Names are compared exactly, and an unknown one gives nullopt or null.
 * ProductGrant builds on the lot and pack lookups to decide what a store product gives.
 */
#include "server/catalogue/catalogue.h"

#include <algorithm>

namespace server {
namespace {

constexpr int PERCENT = 100;
constexpr int HALF = PERCENT / 2;
constexpr std::string_view BONUS_INFIX = "_gold";
constexpr std::string_view DISCOUNT_INFIX = "_price";

/// gold × (100 + percent) / 100 to the nearest whole number, halves to the even one, as the shop shows it.
int WithBonus(int gold, int percent) {
    // Multiplied in 64 bits, since gold times a percentage can pass the range of int. With 10
    // percent, 15 gold is 16.5 and stays at the even 16, while 25 gold is 27.5 and becomes 28.
    const long long hundredths = static_cast<long long>(gold) * (PERCENT + percent);
    long long whole = hundredths / PERCENT;
    const long long rest = hundredths % PERCENT;
    if (rest > HALF || (rest == HALF && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

bool IsVariant(std::string_view product, const std::string& base, std::string_view infix, int percent) {
    return product == base + std::string(infix) + std::to_string(percent);
}

}  // namespace

std::optional<int> Catalogue::LotIndex(std::string_view lotName) const {
    for (std::string_view store : STORE_NAMES) {
        // The length is checked first, so the character after the store's name exists when it is
        // read. "GooglePlay_gold_1" leaves the key "gold_1".
        if (lotName.size() <= store.size() || !lotName.starts_with(store) || lotName[store.size()] != '_') continue;
        const std::string_view key = lotName.substr(store.size() + 1);
        const auto found = std::find_if(lots.begin(), lots.end(), [key](const ShopLot& lot) { return lot.key == key; });
        if (found != lots.end()) return static_cast<int>(found - lots.begin());
    }
    return std::nullopt;
}

const Pack* Catalogue::FindPack(std::string_view name) const {
    const auto found = std::find_if(packs.begin(), packs.end(), [name](const Pack& pack) { return pack.name == name; });
    // Points into `packs`, so it holds only while the catalogue lives and the vector is unchanged.
    return found == packs.end() ? nullptr : &*found;
}

std::optional<int> Catalogue::MagicIndex(std::string_view lot) const {
    const auto found =
        std::find_if(magic.begin(), magic.end(), [lot](const MagicCard& card) { return card.lot == lot; });
    if (found == magic.end()) return std::nullopt;
    return static_cast<int>(found - magic.begin());
}

std::optional<Grant> Catalogue::ProductGrant(std::string_view lotName, std::string_view product) const {
    if (const Pack* pack = FindPack(lotName)) {
        // A pack priced in gold is bought through the gold targets, so no store product can claim
        // it.
        if (pack->gold > 0 || product != pack->product) return std::nullopt;
        return pack->contents;
    }
    const auto index = LotIndex(lotName);
    if (!index) return std::nullopt;
    const ShopLot& lot = lots[*index];
    // Without this check an empty product name would equal the lot's own and be granted.
    if (lot.product.empty()) return std::nullopt;
    Grant grant = lot.contents;
    grant.gold = lot.gold;
    if (product == lot.product) return grant;
    // A discount lowers only the price, so the grant stays that of the base product; for 20
    // percent the name ends in "_price20".
    for (const int percent : lot.discounts)
        if (IsVariant(product, lot.product, DISCOUNT_INFIX, percent)) return grant;
    for (const int percent : lot.bonuses) {
        if (IsVariant(product, lot.product, BONUS_INFIX, percent)) {
            grant.gold = WithBonus(lot.gold, percent);
            return grant;
        }
    }
    return std::nullopt;
}

const WheelPrize* Catalogue::FindWheelPrize(std::string_view lot) const {
    for (const WheelPrize& prize : wheel) {
        if (prize.lot.find(STORE_PLACEHOLDER) == std::string::npos) {
            if (prize.lot == lot) return &prize;
            continue;
        }
        // A device outside the known stores sends the lot with an empty store name.
        if (WheelLotFor(prize.lot, "") == lot) return &prize;
        for (std::string_view store : STORE_NAMES)
            if (WheelLotFor(prize.lot, store) == lot) return &prize;
    }
    return nullptr;
}

std::string WheelLotFor(std::string_view lot, std::string_view store) {
    std::string named(lot);
    // Only the first placeholder is replaced; a lot without one comes back unchanged.
    const std::size_t at = named.find(STORE_PLACEHOLDER);
    if (at != std::string::npos) named.replace(at, STORE_PLACEHOLDER.size(), store);
    return named;
}

}  // namespace server
