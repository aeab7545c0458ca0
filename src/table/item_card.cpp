/*
 * Makes fresh card records out of existing ones, for a deal and for a random stock card.
 */
#include "table/item_card.h"

#include <algorithm>

namespace table {

ItemCard DealtCopy(const ItemCard& source) {
    ItemCard copy = source;
    copy.surprise = SurpriseCard::None;
    copy.isNuisanceCards = false;
    copy.isOpen = false;
    copy.isCardOnField = source.row != RowCard::None;
    return copy;
}

std::size_t PickableStockEntries(std::size_t size) {
    // A size of 5 gives 3, sizes 2 and 1 give 1, and 0 gives 0.
    return size > UNPICKED_TAIL ? size - UNPICKED_TAIL : std::min<std::size_t>(size, 1);
}

std::optional<ItemCard> RandomStockCard(std::span<const ItemCard> cards, const RandomRange& random) {
    const auto candidates = cards.first(PickableStockEntries(cards.size()));
    const auto isJoker = [](const ItemCard& c) { return c.card == NameCard::CardJoker; };
    // Also true of an empty range, so past this check a card other than a joker exists for the
    // loop to find.
    if (std::ranges::all_of(candidates, isJoker)) return std::nullopt;
    const int end = static_cast<int>(candidates.size());
    for (;;) {
        // The clamp turns a draw equal to end into the last candidate.
        const ItemCard& picked = candidates[static_cast<std::size_t>(std::clamp(random(0, end), 0, end - 1))];
        if (isJoker(picked)) continue;
        ItemCard card;
        card.card = picked.card;
        card.value = picked.value;
        return card;
    }
}

}  // namespace table
