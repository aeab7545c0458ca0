#pragma once
/// The pictures the level tool draws to be looked at: a contact sheet of a location's layouts in small, and the
/// curve of the win rates against the bands.
#include <string>
#include <vector>

#include "table/level_object.h"

namespace levels {

/// An SVG of `levels` (numbered from `first`) in rows of ten: each card a small card, darker the higher it lies,
/// gold where a fairy hides, blue for the blue card, and a letter for its obstacle.
std::string ContactSheet(const std::vector<table::LevelObject>& levels, int first, const std::string& title);

struct RatePoint {
    int level = 0;
    double rate = 0;
    int difficulty = 1;
    bool tuned = false;
};

/// An SVG of the win rate of every level, coloured by difficulty, over the three bands.
std::string RatePlot(const std::vector<RatePoint>& points, const std::string& title);

}  // namespace levels
