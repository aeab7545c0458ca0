#pragma once
/// The deal's shuffles and the enemy's: faces mixed among the slots, surprise cards placed by a location's rules,
/// and the Mix card's swap of the plain grid faces. Each draws from the random source it is given.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "table/item_card.h"
#include "table/pack_object.h"
#include "table/random_range.h"

namespace table::rules {

/// Swaps faces between random slots, stock and pile included; every other field stays with its slot, and
/// jokers keep theirs. Values follow the faces when the deal sets them afterwards.
void MixCards(std::span<ItemCard> cards, const RandomRange& random);

/// Turns grid cards into surprise cards by the rules of the level's location: each rule examines up to `count`
/// plain grid cards in a random order and converts each with its chance. A surprise card plays as a joker.
void PlaceSurprises(std::span<ItemCard> cards, std::span<const PackObject> packs, int curLevel,
                    const RandomRange& random);

/// A grid card the enemy's mix may swap: not a joker, on the grid, neither gold nor blue.
bool IsMixable(const ItemCard& card);

/// The Mix card's strike: every mixable slot in turn swaps face and value with a random other mixable slot.
/// Returns the pairs in the order swapped, for the screen to fly and rename; none with fewer than two.
std::vector<std::pair<std::size_t, std::size_t>> MixCardsByEnemy(std::span<ItemCard> cards, const RandomRange& random);

}  // namespace table::rules
