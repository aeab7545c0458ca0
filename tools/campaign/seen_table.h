#pragma once
/// What a player sees of a table, read from the driver's `table` answer: the faces shown on the grid, the pile
/// card, the stock count and the bonus stack. Hidden faces are never read; a face-down card is only a back.
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace campaign {

/// The rank a sprite shows, 0 for a 2 up to 12 for an Ace and 13 for the joker; empty for a back or a picture
/// that hides the face.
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
    int stock = 0;
    /// The slot to tap for the next stock card.
    int stockSlot = -1;
    std::optional<int> bonus;
    int bonusSlot = -1;
    std::vector<SeenCard> grid;
};

SeenTable ReadTable(const nlohmann::json& answer);

}  // namespace campaign
