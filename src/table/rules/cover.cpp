/*
 * Tests one slot against every card of the level, itself included, and stops at the first that
 * covers it.
 */
#include "table/rules/cover.h"

#include <algorithm>

namespace table::rules {

bool IsCovered(std::span<const ItemCard> cards, std::size_t index) {
    const ItemCard& lower = cards[index];
    return std::ranges::any_of(cards, [&lower](const ItemCard& upper) { return Covers(upper, lower); });
}

}  // namespace table::rules
