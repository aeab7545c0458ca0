#pragma once
/// What a player sees of a table, read from the driver's `table` answer: the faces shown on the grid, the pile
/// card, the stock count and the bonus stack. Hidden faces are never read; a face-down card is only a back.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace campaign {

/// The rank a sprite shows, 0 for a 2 up to 12 for an Ace and 13 for the joker or an enemy's card, which plays
/// as one; empty for a back.
std::optional<int> ShownRank(std::string_view sprite);

struct SeenCard {
    int slot = 0;
    std::optional<int> rank;
    int row = 0;
    int column = 0;
    int layer = 0;
    /// The button takes taps: nothing covers the card.
    bool enabled = false;
    /// A lock, a vine, a branch or a chain holds the card where it lies.
    bool bound = false;
    /// A gold or blue card: a fairy or a drop waits under it.
    bool prize = false;
};

struct SeenTable {
    bool shown = false;
    bool moving = false;
    bool won = false;
    std::optional<int> pile;
    std::string pileSprite;
    int stock = 0;
    /// The slot to tap for the next stock card.
    int stockSlot = -1;
    std::optional<int> bonus;
    int bonusSlot = -1;
    std::vector<SeenCard> grid;
};

SeenTable ReadTable(const nlohmann::json& answer);

/// The table as a person would describe it in a report: the pile, the stock and each grid card's face, with
/// "+" on one that takes taps and "#" on one held by an obstacle.
std::string Describe(const SeenTable& table);

}  // namespace campaign
