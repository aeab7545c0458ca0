#pragma once
/// The difficulty assist's search over the cards on the field: which cards stand between the player and the gold
/// and blue cards (with the machetes and keys their vines and locks need), and which open card starts the chain
/// of plays that clears most of them. Slots are indices into the level's cards.
#include <cstddef>
#include <span>
#include <vector>

#include "table/item_card.h"

namespace table::rules {

using Slots = std::vector<std::size_t>;

/// Adds every field card that covers `item`, directly or through other covering cards, to `found` in search
/// order, without repeats.
void SearchNuisanceCards(std::span<const ItemCard> cards, const Slots& onField, std::size_t item, Slots& found);
Slots SearchNuisanceCards(std::span<const ItemCard> cards, const Slots& onField, std::size_t item);

/// The target set: every gold and blue card with what covers it, then the machetes for the first vine met and
/// the least covered key for the first lock of each colour met, each with what covers it.
Slots NeedRemote(std::span<const ItemCard> cards, const Slots& onField);

/// Target cards still on the field; a bandaged one counts twice, as it takes two taps.
int CountCards(std::span<const ItemCard> cards, const Slots& onField);

/// Field cards that nothing on the field covers and no obstacle binds, in field order.
Slots OpenCards(std::span<const ItemCard> cards, const Slots& onField);

/// The chain of plays `card` starts: after each play the first uncovered fitting card in field order follows,
/// obstacles aside, until none fits or a bandaged card would be next.
Slots ChooseComboCards(std::span<const ItemCard> cards, std::size_t card, Slots list);

/// The rank of the red card the assist puts on the stock for an open card of `value`: the lower neighbour rank,
/// or the other one when the lower was the last given. Remembers the rank given.
int SuitableRank(int value, int& pastSuitableCardValue);

}  // namespace table::rules
