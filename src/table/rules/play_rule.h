#pragma once
/// The play rule: which card may go onto which pile card.
#include "table/card_vocabulary.h"

namespace table::rules {

/// Neighbouring ranks match, an Ace and a 2 included; a joker matches anything. Colour never matters.
constexpr bool CanPlay(int card, int pile) {
    const int distance = card > pile ? card - pile : pile - card;
    return card == JOKER_VALUE || pile == JOKER_VALUE || distance == 1 || distance == ACE_VALUE;
}

/// Neighbouring ranks without the joker, as the assist counts them.
constexpr bool AreNeighbours(int rank, int other) {
    const int distance = rank > other ? rank - other : other - rank;
    return distance == 1 || distance == ACE_VALUE;
}

}  // namespace table::rules
