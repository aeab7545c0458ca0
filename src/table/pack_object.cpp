#include "table/pack_object.h"

#include <algorithm>

namespace table {

const PackObject* PackFor(std::span<const PackObject> packs, int curLevel, int levelsInPack) {
    const int location = curLevel / levelsInPack + 1;
    const auto found = std::ranges::find(packs, location, &PackObject::num);
    return found == packs.end() ? nullptr : &*found;
}

std::optional<int> StolenCardCount(const PackObject& pack) {
    const auto rule = std::ranges::find_if(
        pack.cards, [](const SurpriseObject& r) { return r.count > 0 && r.surprise == SurpriseCard::Steal; });
    if (rule == pack.cards.end()) return std::nullopt;
    return rule->countStollenCards;
}

}  // namespace table
