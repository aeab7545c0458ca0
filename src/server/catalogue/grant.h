#pragma once
/// What a purchase, a pack or a prize gives an account: gold, magic cards of the four kinds and the two boosters.
#include <array>

namespace server {

/// Magic cards in the game's order: aside, next card, face-up, obstacle remover.
inline constexpr int MAGIC_KINDS = 4;

struct Grant {
    int gold = 0;
    std::array<int, MAGIC_KINDS> cards{};
    int extra5 = 0;  // boosters of five extra stock cards
    int joker = 0;

    /// Whether it changes a count that the game shows beside the gold.
    bool ChangesCounts() const;
    friend bool operator==(const Grant&, const Grant&) = default;
};

}  // namespace server
