#pragma once
/// The goal text of a level follows from what it asks: every fairy freed, and besides that the blue card played,
/// a streak of some length, or a streak with the blue card in it.
#include "table/level_object.h"

namespace levels {

/// The streak goals the texts name: plain streaks of 3 to 10 cards, blue streaks of 3 to 8.
constexpr int SHORTEST_STREAK_GOAL = 3;
constexpr int LONGEST_STREAK_GOAL = 10;
constexpr int LONGEST_BLUE_STREAK_GOAL = 8;

/// The goal text for a level with or without a blue card and its streak goal; a blue card beside a plain streak
/// goal has no text, so levels never pair them.
table::Target TargetFor(bool blueCard, int combo, bool comboBlue);

/// The goal text the level's own goals call for.
table::Target TargetOf(const table::LevelObject& level);

}  // namespace levels
