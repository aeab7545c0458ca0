#pragma once
/// The tutorial levels, laid to be won as dealt: each is drawn from a named shape, carries the mechanic its
/// tutorial teaches on the card the tutorial lifts, and has its faces chosen along one winning line of plays,
/// so that the lifted card fits the pile when the tutorial waits for it.
#include <cstdint>
#include <vector>

#include "shape.h"
#include "table/level_object.h"

namespace levels {

/// The tutorial levels this builds: every tutorial level but the first two, which are laid in the hand file.
std::vector<int> BuiltTutorials();

/// The shape a tutorial level is drawn from.
const char* TutorialShape(int level);

table::LevelObject LayTutorial(int level, const Shape& shape, std::uint64_t seed);

}  // namespace levels
