#pragma once
/// The uncover rule, run after every move: which cards are free to tap and which show their face.
#include <cstddef>
#include <span>
#include <vector>

#include "table/item_card.h"

namespace table::rules {

enum class Uncovering {
    /// A covered grid card, or the pile card: left as it is.
    Stay,
    /// A card off the grid other than the pile card: the stock and the cards under the pile.
    Enable,
    /// An uncovered grid card that an obstacle keeps blocked: its face shows.
    ShowFace,
    /// An uncovered grid card that can be played.
    ShowFaceAndEnable,
};

/// What the rule does to one slot while `currentCard` is the pile card.
Uncovering UncoverSlot(std::span<const ItemCard> cards, std::size_t index, int currentCard);

/// Runs the rule over the level: marks every freed grid card open and says what each slot's card gets.
std::vector<Uncovering> Uncover(std::span<ItemCard> cards, int currentCard);

/// Whether a grid card can be tapped once the table has settled: uncovered and bound by no obstacle.
bool IsFree(std::span<const ItemCard> cards, std::size_t index);

}  // namespace table::rules
