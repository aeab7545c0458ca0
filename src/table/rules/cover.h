#pragma once
/// The cover rule: a grid card is covered by any card with a strictly higher layer within one row and one
/// column of it. Cards off the grid cover nothing.
#include <cstddef>
#include <span>

#include "table/item_card.h"

namespace table::rules {

/// Whether `upper` covers `lower`; equal layers never cover, and a card never covers itself.
constexpr bool Covers(const ItemCard& upper, const ItemCard& lower) {
    if (!upper.OnGridCell()) return false;
    const int rows = Number(upper.row) - Number(lower.row);
    const int columns = Number(upper.column) - Number(lower.column);
    return rows >= -1 && rows <= 1 && columns >= -1 && columns <= 1 && upper.layer > lower.layer;
}

/// Whether any slot of the level covers slot `index`.
bool IsCovered(std::span<const ItemCard> cards, std::size_t index);

}  // namespace table::rules
