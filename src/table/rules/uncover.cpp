/*
 * Sorts slots by place first, then cover, then obstacle, and opens the grid cards that pass.
 */
#include "table/rules/uncover.h"

#include "table/rules/cover.h"
#include "table/rules/obstacles.h"

namespace table::rules {

Uncovering UncoverSlot(std::span<const ItemCard> cards, std::size_t index, int currentCard) {
    const ItemCard& card = cards[index];
    // With pile card 7, off-grid slot 7 stays and off-grid slot 3 is enabled; cover and obstacles
    // play no part there.
    if (!card.OnGrid()) return static_cast<int>(index) == currentCard ? Uncovering::Stay : Uncovering::Enable;
    if (IsCovered(cards, index)) return Uncovering::Stay;
    return BlocksCard(card.state) ? Uncovering::ShowFace : Uncovering::ShowFaceAndEnable;
}

std::vector<Uncovering> Uncover(std::span<ItemCard> cards, int currentCard) {
    std::vector<Uncovering> result;
    result.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        result.push_back(UncoverSlot(cards, i, currentCard));
        // Opening goes one way here: no branch sets isOpen back to false.
        if (result.back() == Uncovering::ShowFaceAndEnable) cards[i].isOpen = true;
    }
    return result;
}

bool IsFree(std::span<const ItemCard> cards, std::size_t index) {
    return cards[index].OnGrid() && !IsCovered(cards, index) && !BlocksCard(cards[index].state);
}

}  // namespace table::rules
