/*
 * Turns a product id into a price by trying the plain table first, then the bonus ending, then the
 * two discount endings. Variant cuts the ending off and the rest is looked up in the table, so a
 * variant of an unlisted product has no price. Endings do not stack: "gold50_price30_discount_10"
 * finds none.
 */
#include "platform/sandbox/test_store_prices.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr double CENTS = 100;
constexpr double PERCENT = 100;

/// The products without a variant: the shop's lots and the offer packs at full price.
constexpr std::array<std::pair<std::string_view, double>, 32> BASE_PRICES{{
    {"gold1600", 49.99},
    {"gold760", 19.99},
    {"gold240", 9.99},
    {"gold120", 4.99},
    {"gold50", 1.99},
    {"addelete", 0.99},
    {"ultimatum", 59.99},
    {"reliable_option", 24.99},
    {"sensible_approach", 12.99},
    {"standard_set", 6.99},
    {"newbie_set", 3.99},
    {"gold_magic_25_1", 2.99},
    {"gold_magic_50_3", 5.99},
    {"gold_magic_150_5", 12.99},
    {"gold_magic_550_8", 39.99},
    {"gold_20", 1.99},
    {"gold_60", 4.99},
    {"gold_200", 9.99},
    {"gold_600", 24.99},
    {"gold_free_20_4", 2.49},
    {"gold_free_60_8", 5.49},
    {"gold_free_200_12", 11.99},
    {"goldf_free_600_20", 29.99},
    {"gold_joker_20_4", 2.49},
    {"gold_joker_60_8", 5.49},
    {"gold_joker_200_12", 11.99},
    {"gold_joker_600_20", 29.99},
    {"gold_joker_free_20_4_4", 2.99},
    {"gold_joker_free_60_8_8", 6.49},
    {"gold_joke_free_60_8_8", 6.49},
    {"gold_joker_free_200_12_12", 13.99},
    {"gold_joker_free_600_20_20", 34.99},
}};

std::optional<double> BasePrice(std::string_view id) {
    for (const auto& [product, price] : BASE_PRICES)
        if (product == id) return price;
    return std::nullopt;
}

/// The base id and the percent of a variant written as `<base><infix><percent>`.
std::optional<std::pair<std::string_view, int>> Variant(std::string_view id, std::string_view infix) {
    // The last occurrence counts, and one at position 0 would leave an empty base id.
    const std::size_t at = id.rfind(infix);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view digits = id.substr(at + infix.size());
    // One or two digits keep the percent within 0 to 99, so a discount never takes off the whole
    // price.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int percent = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        percent = percent * 10 + (digit - '0');
    }
    return std::pair{id.substr(0, at), percent};
}

}  // namespace

std::optional<double> TestStorePrice(std::string_view productId) {
    // The whole id is tried first, so listed ids that end in numbers, such as "gold_magic_25_1",
    // are not taken apart.
    if (const auto base = BasePrice(productId)) return base;
    // The percent is only checked for its form and then dropped.
    if (const auto bonus = Variant(productId, "_gold")) return BasePrice(bonus->first);
    for (const std::string_view infix : {"_price", "_discount_"}) {
        if (const auto discount = Variant(productId, infix)) {
            const auto base = BasePrice(discount->first);
            if (!base) return std::nullopt;
            // For "gold760_price30", 19.99 * 70 / 100 is 13.993; times 100 that is 1399.3, which
            // rounds to 1399 and gives 13.99.
            return std::round(*base * (PERCENT - discount->second) / PERCENT * CENTS) / CENTS;
        }
    }
    return std::nullopt;
}

std::string TestStorePriceText(double dollars) {
    return fmt::format("${:.2f}", dollars);
}

}  // namespace platform
