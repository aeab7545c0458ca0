#include "table/level_object.h"

#include <algorithm>

namespace table {

LevelObject DealtCopy(const LevelObject& source) {
    LevelObject copy = source;
    std::ranges::transform(source.cards, copy.cards.begin(), [](const ItemCard& c) { return DealtCopy(c); });
    return copy;
}

void SetValuesFromFaces(LevelObject& level) {
    for (ItemCard& card : level.cards)
        card.value = CardValue(card.card);
    for (BonusCard& card : level.bonusCards)
        card.value = CardValue(card.card);
}

}  // namespace table
