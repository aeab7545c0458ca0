#include "table/level_object.h"

#include <algorithm>

namespace table {

LevelObject DealtCopy(const LevelObject& source) {
    LevelObject copy = source;
    std::ranges::transform(source.cards, copy.cards.begin(), [](const ItemCard& c) { return DealtCopy(c); });
    return copy;
}

}  // namespace table
