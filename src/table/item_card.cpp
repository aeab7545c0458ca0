#include "table/item_card.h"

#include <algorithm>

namespace table {
namespace {

/// Entries the booster's random card never copies: the new empty slot and the card before it.
constexpr int UNPICKED_TAIL = 2;

}  // namespace

ItemCard DealtCopy(const ItemCard& source) {
    ItemCard copy = source;
    copy.surprise = SurpriseCard::None;
    copy.isNuisanceCards = false;
    copy.isOpen = false;
    copy.isCardOnField = source.row != RowCard::None;
    return copy;
}

std::optional<ItemCard> RandomStockCard(std::span<const ItemCard> cards, const RandomRange& random) {
    const int size = static_cast<int>(cards.size());
    const int end = std::min(size, std::max(size - UNPICKED_TAIL, 1));
    const auto candidates = cards.first(static_cast<std::size_t>(std::max(end, 0)));
    if (std::ranges::none_of(candidates, [](const ItemCard& c) { return c.card != NameCard::CardJoker; })) {
        return std::nullopt;
    }
    for (;;) {
        const ItemCard& picked = candidates[static_cast<std::size_t>(std::clamp(random(0, end), 0, end - 1))];
        if (picked.card == NameCard::CardJoker) continue;
        ItemCard card;
        card.card = picked.card;
        card.value = picked.value;
        return card;
    }
}

}  // namespace table
