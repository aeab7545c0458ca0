#pragma once
/// What the in-level tutorial needs of its levels: each step lifts one card or the first bonus card by its index,
/// and that card must lie on the table, uncovered, showing what the step teaches; a step that closes by its card
/// needs the card playable at that moment.
#include <string>
#include <vector>

#include "table/level_object.h"

namespace levels {

std::vector<std::string> TutorialFaults(const table::LevelObject& level, int number);

}  // namespace levels
