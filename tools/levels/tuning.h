#pragma once
/// Measures how often the simulated player wins a level and tunes what can be tuned: the stock size, for a win
/// rate inside the level's band, and the star thresholds, so that every win earns a star, about half two and
/// about a fifth three.
#include <cstdint>
#include <span>
#include <vector>

#include "schedule.h"
#include "table/level_object.h"
#include "table/pack_object.h"

namespace levels {

struct Measure {
    int deals = 0;
    int wins = 0;
    std::vector<int> winScores;
    double Rate() const { return deals == 0 ? 0 : 100.0 * wins / deals; }
};

/// Plays `deals` deals of level `number` (1-based), each seeded from `seed`, the deal and the level.
Measure MeasureLevel(const table::LevelObject& level, std::span<const table::PackObject> packs, int number,
                     std::uint64_t seed, int deals);

/// The smallest stock whose rate reaches the band's target, or the one below it when that lies nearer.
/// Returns the rate found; the level keeps the stock.
double TuneStock(table::LevelObject& level, std::span<const table::PackObject> packs, int number, std::uint64_t seed,
                 const Band& band);

/// Stars from the scores of won deals: the first at the lowest score a win can have, the second where about half
/// of the wins reach, the third where about a fifth do.
void SetStars(table::LevelObject& level, std::vector<int> winScores);

constexpr int MOST_STOCK = 30;

}  // namespace levels
