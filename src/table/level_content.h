#pragma once
/// What an authored level must satisfy, as the deal and the rules rely on it. The loader checks every level
/// file against it, and the level tool checks what it writes.
#include <optional>
#include <string>

#include "table/level_object.h"

namespace table {

/// The first fault of a level, naming the card where there is one ("cards[7]: ..."); none for a sound level.
///
/// The cards list the grid cards first (a row 1 to 11 and a column 1 to 17 each, never starting on the pile),
/// then exactly one pile card off the grid, then at least one stock card, face down and off the grid. Only grid
/// cards carry obstacles, drops, fairies or the blue type, and at least one hides a fairy. Some card that is not
/// a joker stands among all but the last two, for the extra-cards booster to copy. The star thresholds are
/// positive and strictly rising, and the streak goal is not negative.
std::optional<std::string> ContentFault(const LevelObject& level);

}  // namespace table
