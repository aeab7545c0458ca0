#pragma once
/// The bot's choice of move on a table it sees as a player does: the open card that starts the longest run of
/// plays among the faces shown, then the stock, then the bonus stack, and last an open card whose face is not
/// shown.
#include <set>

#include "tools/campaign/seen_table.h"

namespace campaign {

struct Move {
    enum class Kind { Card, Stock, Bonus, None };
    Kind kind = Kind::None;
    int slot = 0;
};

/// The key of a bonus card among the refused slots, apart from the card slots.
constexpr int BonusKey(int bonusSlot) {
    return -1 - bonusSlot;
}

/// `refused` holds the card slots and bonus keys whose tap changed nothing on this pile card, which are not tried
/// again.
Move ChooseMove(const SeenTable& table, const std::set<int>& refused);

}  // namespace campaign
