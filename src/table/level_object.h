#pragma once
/// One level as authored: its card slots on a grid of rows, columns and layers, the bonus stack, the star
/// thresholds and the goals. A deal plays on a dealt copy, so play never changes what was authored.
#include <array>
#include <string>
#include <vector>

#include "table/item_card.h"

namespace table {

/// An animated decoration of a level. The decoration is a scene object, shared by name and never owned.
struct ItemAnimation {
    std::string animation{};
    std::array<float, 3> positionAnimation{};
};

struct LevelObject {
    std::string description{};
    std::string target{};
    Target levelTarget = Target::Target1;
    /// Streak goal; 0 is none.
    int combo = 0;
    bool comboBlue = false;
    std::string background{};
    std::vector<ItemAnimation> animations{};
    int progress1Star = 0;
    int progress2Star = 0;
    int progress3Star = 0;
    BountyLevel bounty = BountyLevel::None;
    /// The grid cards, then the pile card, then the stock with its top first.
    std::vector<ItemCard> cards{};
    /// The bonus stack beside the pile, top card first.
    std::vector<BonusCard> bonusCards{};
};

/// The working copy of a deal: every card is its dealt copy, so surprises and working marks start afresh.
LevelObject DealtCopy(const LevelObject& source);

/// Gives every card and bonus card the value of its face, as the deal does; a file's own values do not count.
void SetValuesFromFaces(LevelObject& level);

}  // namespace table
