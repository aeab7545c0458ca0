#pragma once
/// The rules the game's 500 levels keep beyond what the loader checks: cards of one layer never overlap, fairies
/// lie under gold cards, each mechanic waits for its tutorial level, the goal text matches the goals, every lock,
/// vine and goal can be reached, every win earns a star, the tutorial steps find the cards they point at, and no
/// two levels lay the same cards nor neighbours the same shape. No simulation: the checks are quick.
#include <string>
#include <vector>

#include "table/level_file.h"

namespace levels {

/// The shape a level was drawn from, as its note names it before a colon.
std::string ShapeOf(const table::LevelObject& level);

/// What no order of plays can get past: a fairy, the blue card, a lock's key or a vine's machete left out of
/// reach. Empty when every one can be reached.
std::string ReachFault(const table::LevelObject& level);

/// The lowest score any win can have: the fairies' bonuses, and 100 for every card that covers a fairy.
int LowestWinScore(const table::LevelObject& level);

/// Whether some order of plays and draws wins the level as it is laid, faces unshuffled.
bool WinnableAsLaid(const table::LevelObject& level);

/// The faults of one level, numbered from 1.
std::vector<std::string> LevelFaults(const table::LevelObject& level, int number);

/// The faults of the whole book: each level's, and those between levels.
std::vector<std::string> BookFaults(const table::LevelBook& book);

}  // namespace levels
