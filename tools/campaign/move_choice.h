#pragma once
/// The bot's choice of move on a table it sees as a player does: the open card that starts the longest run of
/// plays among the faces shown, then the stock, then the bonus stack, and last a card whose face is hidden by a
/// picture, tried once.
#include <set>

#include "tools/campaign/seen_table.h"

namespace campaign {

struct Move {
    enum class Kind { Card, Stock, Bonus, None };
    Kind kind = Kind::None;
    int slot = 0;
};

/// `refused` holds the grid slots whose tap changed nothing on this pile card, which are not tried again.
Move ChooseMove(const SeenTable& table, const std::set<int>& refused);

}  // namespace campaign
