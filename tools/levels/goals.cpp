/*
 * Works out the goal text number from the streak goal and the blue card.
 */
#include "goals.h"

#include <algorithm>

namespace levels {
namespace {

constexpr int FIRST_STREAK_TARGET = 2;
constexpr int FIRST_BLUE_STREAK_TARGET = 10;

}  // namespace

table::Target TargetFor(bool blueCard, int combo, bool comboBlue) {
    using table::Target;
    if (combo == 0) return blueCard ? Target::Target2 : Target::Target1;
    const int first = comboBlue ? FIRST_BLUE_STREAK_TARGET : FIRST_STREAK_TARGET;
    // Plain streaks of 3 to 10 give 2 to 9, blue ones of 3 to 8 give 10 to 15: a plain streak of 5
    // is 2 + 5 - 3 = 4.
    return static_cast<Target>(first + combo - SHORTEST_STREAK_GOAL);
}

table::Target TargetOf(const table::LevelObject& level) {
    const bool blue = std::ranges::any_of(level.cards, [](const auto& c) { return c.type == table::TypeCard::Blue; });
    return TargetFor(blue, level.combo, level.comboBlue);
}

}  // namespace levels
