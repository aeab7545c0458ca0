/*
 * Builds slots for the grid, the pile and the stock, deriving each value from its face so that the
 * two cannot disagree.
 */
#pragma once
/// Small builders for the card slots of hand-made test levels.
#include "table/item_card.h"

namespace table::testing {

inline ItemCard Grid(int row, int column, int layer, NameCard face = NameCard::Card7Red,
                     StateCard state = StateCard::Normal) {
    ItemCard card;
    card.card = face;
    card.value = CardValue(face);
    card.row = RowCard{row};
    card.column = ColumnCard{column};
    card.layer = layer;
    card.state = state;
    card.isCardOnField = true;
    return card;
}

// Pile and stock slots leave row, column and layer at their defaults; the status is what tells one
// from the other.
inline ItemCard Pile(NameCard face) {
    ItemCard card;
    card.card = face;
    card.value = CardValue(face);
    card.status = StatusCard::RightOpen;
    return card;
}

inline ItemCard Stock(NameCard face) {
    ItemCard card;
    card.card = face;
    card.value = CardValue(face);
    card.status = StatusCard::CardBack;
    return card;
}

}  // namespace table::testing
