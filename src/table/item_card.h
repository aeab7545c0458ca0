#pragma once
/// One card slot of a level record and one card of its bonus stack, with the copies a deal and the extra-cards
/// booster make of them.
#include <optional>
#include <span>

#include "table/card_vocabulary.h"
#include "table/random_range.h"

namespace table {

struct ItemCard {
    NameCard card = NameCard::Card2Red;
    /// Set from the face at the deal; whatever a file says is replaced.
    int value = 0;
    TypeCard type = TypeCard::Normal;
    StatusCard status = StatusCard::Normal;
    StateCard state = StateCard::Normal;
    RowCard row = RowCard::None;
    ColumnCard column = ColumnCard::None;
    /// Height in the heap: a card is covered by a strictly higher one within a row and a column of it.
    int layer = 0;
    UnderCard under = UnderCard::None;
    /// Placed by the deal only; a record's own value is dropped by the dealt copy.
    SurpriseCard surprise = SurpriseCard::None;
    /// Working marks: open for the assist, still lying on the grid, needed out of the way by the assist.
    bool isOpen = false;
    bool isCardOnField = false;
    bool isNuisanceCards = false;

    /// A card with a row or a column lies on the grid; the pile and stock cards have neither.
    constexpr bool OnGrid() const { return row != RowCard::None || column != ColumnCard::None; }
    /// Both coordinates set, as the surprise placement and the enemy's mix ask.
    constexpr bool OnGridCell() const { return row != RowCard::None && column != ColumnCard::None; }

    /// The card has gone onto the pile and left the grid for good, with its working marks.
    void LeaveGrid() {
        row = RowCard::None;
        column = ColumnCard::None;
        isOpen = isCardOnField = isNuisanceCards = false;
    }
};

/// The copy a deal works on: the layout, with the surprise and the working marks starting afresh. Only a row
/// makes a card count as lying on the grid.
ItemCard DealtCopy(const ItemCard& source);

/// A stock card for the extra-cards booster, copying face and value of a random entry other than a joker. The
/// last two entries are never picked (the booster passes the array already grown by the empty new slot), and
/// with two entries the first is. Empty when nothing can be picked, where it would otherwise search forever.
std::optional<ItemCard> RandomStockCard(std::span<const ItemCard> cards, const RandomRange& random);

/// Entries the booster's random card never copies: the new empty slot and the card before it.
constexpr std::size_t UNPICKED_TAIL = 2;

/// How many leading entries of an array of `size` the random stock card picks from.
std::size_t PickableStockEntries(std::size_t size);

struct BonusCard {
    /// A new bonus card is the joker that the joker booster adds.
    NameCard card = NameCard::CardJoker;
    int value = JOKER_VALUE;
    StatusCard status = StatusCard::Normal;
    int layer = 1;
};

}  // namespace table
