/*
 * Keeps the product ids in two constant tables, lot families and offer packs, and translates in
 * both directions between them and the shop's own numbers. Variant ids are not stored but built
 * from a family's base and a percent, and a paid id is recognised by building the same variants
 * again and comparing whole strings. The list given to the payment service comes from the same
 * tables, so a product added there is both registered and recognised.
 */
#include "shop/store/product_ids.h"

#include <fmt/format.h>
#include <charconv>

namespace shop {
namespace {

constexpr std::string_view BONUS_INFIX = "_gold";
constexpr std::string_view DISCOUNT_INFIX = "_price";
// Columns of LotProducts::gold; they have to follow the order of that array.
constexpr int BASE_GOLD = 0, GOLD_20 = 1, GOLD_50 = 2;

/// The position of the gold amount among the "_"-separated parts of a pack product of each store offer.
constexpr std::array<int, OFFER_COUNT - FIRST_STORE_OFFER> PACK_GOLD_PART{2, 1, 2, 2, 3};

// Cuts the id after an underscore `part` times and reads the digits that follow. Part 1 of
// "gold_20_discount_30" leaves "20_discount_30", and reading stops at the next underscore with 20.
// Where no digit stands at that place the result is 0.
int NumberAt(std::string_view id, int part) {
    for (int i = 0; i < part; ++i)
        id.remove_prefix(id.find('_') + 1);
    int number = 0;
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

}  // namespace

// Built at the first call and kept until the program ends, so references and pointers into it,
// such as those LotFamily returns, stay valid.
const std::vector<LotProducts>& LotFamilies() {
    static const std::vector<LotProducts> FAMILIES{
        {0, "gold1600", {20, 50}, "1500 gold", {1500, 1800, 2250}},
        {1, "gold760", {20, 50}, "600 gold", {600, 720, 900}},
        {2, "gold240", {20, 50}, "200 gold", {200, 240, 300}},
        {3, "gold120", {20, 50, 60, 80}, "60 gold", {60, 72, 90}},
        {4, "gold50", {20, 50}, "20 gold", {20, 24, 30}},
        {6, std::string_view(AD_REMOVAL_PRODUCT), {}, "Ads Delete", {0, 0, 0}},
        {7, "ultimatum", {20, 50, 70}, "Ultimatum", {1350, 1620, 2025}},
        {8, "reliable_option", {20, 50, 60}, "Reliable Option", {550, 660, 825}},
        {9, "sensible_approach", {20, 50}, "Sensible Approach", {150, 180, 225}},
        {10, "standard_set", {20, 40, 50}, "Standard Set", {50, 60, 75}},
        {11, "newbie_set", {20, 30, 50}, "Newbie Set", {25, 30, 38}},
    };
    return FAMILIES;
}

// Searches by lot number because numbers and positions part after the gap at 5: lot 6 stands at
// position 5. An unknown lot gives null, which callers have to check.
const LotProducts* LotFamily(int lot) {
    for (const LotProducts& family : LotFamilies())
        if (family.lot == lot) return &family;
    return nullptr;
}

// The row is the offer's number less FIRST_STORE_OFFER and the column is the pack's slot.
// PACK_GOLD_PART follows the same row order, so a new or moved row needs the same change there.
const std::array<std::array<std::string_view, SLOT_COUNT>, OFFER_COUNT - FIRST_STORE_OFFER>& OfferPackProducts() {
    static constexpr std::array<std::array<std::string_view, SLOT_COUNT>, OFFER_COUNT - FIRST_STORE_OFFER> TABLES{{
        {"gold_magic_25_1", "gold_magic_25_1_discount_30", "gold_magic_25_1_discount_60", "gold_magic_50_3_discount_25",
         "gold_magic_50_3_discount_50", "gold_magic_50_3", "gold_magic_150_5", "gold_magic_550_8"},
        {"gold_20", "gold_20_discount_30", "gold_20_discount_60", "gold_60_discount_25", "gold_60_discount_50",
         "gold_60", "gold_200", "gold_600"},
        {"gold_free_20_4", "gold_free_20_4_discount_30", "gold_free_20_4_discount_60", "gold_free_60_8_discount_25",
         "gold_free_60_8_discount_50", "gold_free_60_8", "gold_free_200_12", "goldf_free_600_20"},
        {"gold_joker_20_4", "gold_joker_20_4_discount_30", "gold_joker_20_4_discount_60", "gold_joker_60_8_discount_25",
         "gold_joker_60_8_discount_50", "gold_joker_60_8", "gold_joker_200_12", "gold_joker_600_20"},
        {"gold_joker_free_20_4_4", "gold_joker_free_20_4_4_discount_30", "gold_joker_free_20_4_4_discount_60",
         "gold_joker_free_60_8_8_discount_25", "gold_joker_free_60_8_8_discount_50", "gold_joke_free_60_8_8",
         "gold_joker_free_200_12_12", "gold_joker_free_600_20_20"},
    }};
    return TABLES;
}

std::optional<std::string_view> PackProduct(Pack pack) {
    if (pack < 0 || pack >= PACK_COUNT) return std::nullopt;
    const int offer = static_cast<int>(OfferOfPack(pack));
    // Offers numbered below the store offers have no row in the table, and the subtraction below
    // would turn negative for them.
    if (offer < FIRST_STORE_OFFER) return std::nullopt;
    return OfferPackProducts()[static_cast<std::size_t>(offer - FIRST_STORE_OFFER)][SlotOfPack(pack)];
}

std::string BonusProduct(const LotProducts& family, int percent) {
    return fmt::format("{}{}{}", family.base, BONUS_INFIX, percent);
}

std::string DiscountProduct(const LotProducts& family, int percent) {
    return fmt::format("{}{}{}", family.base, DISCOUNT_INFIX, percent);
}

// Tries the lot families first, then the packs, and gives nothing for an id found in neither.
// "gold120_gold20" becomes lot 3 with 72 gold, marked as a sale and named "60 gold - +20% to
// gold"; "gold120_price60" is also a sale but keeps the base 60 gold, since only the price is
// lower.
std::optional<ProductMeaning> MeaningOfProduct(std::string_view productId) {
    for (const LotProducts& family : LotFamilies()) {
        // A new value for each family, so that nothing set for one that did not match reaches the
        // next.
        ProductMeaning meaning;
        meaning.lot = family.lot;
        meaning.itemName = std::string(family.itemName);
        if (productId == family.base) {
            meaning.gold = family.gold[BASE_GOLD];
            return meaning;
        }
        if (family.base == AD_REMOVAL_PRODUCT) continue;
        // Set only after the base product has been ruled out, since what is compared from here on
        // is a promotion's variant.
        meaning.sale = true;
        for (const auto& [percent, column] : {std::pair{BONUS_20, GOLD_20}, std::pair{BONUS_50, GOLD_50}}) {
            if (productId != BonusProduct(family, percent)) continue;
            meaning.itemName += fmt::format(" - +{}% to gold", percent);
            meaning.gold = family.gold[static_cast<std::size_t>(column)];
            return meaning;
        }
        for (const int percent : family.discounts) {
            if (productId != DiscountProduct(family, percent)) continue;
            meaning.itemName += fmt::format(" - discount {}%", percent);
            meaning.gold = family.gold[BASE_GOLD];
            return meaning;
        }
    }
    const auto& tables = OfferPackProducts();
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const std::string_view id = tables[table][static_cast<std::size_t>(slot)];
            if (id != productId) continue;
            ProductMeaning meaning;
            // For "gold_magic_50_3_discount_25" the table is 0 and the slot 3, and the gold is 50.
            // The lot stays empty, which is how OnPurchase tells a pack from a lot, and sale stays
            // false even for a discounted pack.
            meaning.pack = PackOf(static_cast<OfferName>(FIRST_STORE_OFFER + static_cast<int>(table)), slot);
            meaning.itemName = std::string(id);
            meaning.gold = NumberAt(id, PACK_GOLD_PART[table]);
            return meaning;
        }
    }
    return std::nullopt;
}

std::vector<std::string> AllProductIds() {
    std::vector<std::string> ids;
    for (const LotProducts& family : LotFamilies()) {
        ids.emplace_back(family.base);
        // The ad removal is sold under its base id alone; MeaningOfProduct skips its variants in
        // the same way.
        if (family.base == AD_REMOVAL_PRODUCT) continue;
        ids.push_back(BonusProduct(family, BONUS_20));
        ids.push_back(BonusProduct(family, BONUS_50));
        for (const int percent : family.discounts)
            ids.push_back(DiscountProduct(family, percent));
    }
    for (const auto& table : OfferPackProducts())
        for (const std::string_view id : table)
            ids.emplace_back(id);
    return ids;
}

}  // namespace shop
