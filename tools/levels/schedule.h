#pragma once
/// When each mechanic of the game first appears, what difficulty each level has, and the surprise rules of each
/// location: the plan the level maker and the content check share.
#include <vector>

#include "table/pack_object.h"

namespace levels {

constexpr int LEVEL_COUNT = 500;
constexpr int LOCATIONS = 10;
constexpr int LEVELS_PER_LOCATION = 50;

/// The first level that may hold each mechanic; each is taught on that level.
constexpr int FIRST_BONUS = 6;
constexpr int FIRST_BLUE = 8;
constexpr int FIRST_BANDAGE = 12;
constexpr int FIRST_COMBO = 15;
constexpr int FIRST_VINE = 21;
constexpr int FIRST_LOCK = 26;
constexpr int FIRST_BRANCH = 34;
constexpr int FIRST_CHAIN = 39;
constexpr int FIRST_COLOURED_LOCK = 61;
constexpr int FIRST_BLUE_COMBO = 71;
/// Surprise cards come with the second location.
constexpr int FIRST_SURPRISE = LEVELS_PER_LOCATION + 1;

/// Levels played as laid: the first four and the tutorial levels.
bool LaidByHand(int level);
bool IsTutorialLevel(int level);
/// From level 5 on the faces are shuffled at every deal, except on tutorial levels.
bool Shuffled(int level);

/// The difficulty the game reports for a level: 1 up to level 6, then 1, 2 and 3 in turn.
int Difficulty(int level);

struct Band {
    int low = 0;
    int high = 0;
    /// What tuning aims at: inside the band, nearer its top in the first location.
    int target = 0;
};
Band BandFor(int level);

/// The surprise rules of a location (1 to 10).
std::vector<table::SurpriseObject> SurprisesOf(int location);

}  // namespace levels
