#pragma once
/// The simulated player the levels are tuned against. It sees what a person sees (the faces shown on the grid,
/// the pile, the stock count and the bonus cards), plays by the rules, buys nothing and uses no booster. It looks
/// a few plays ahead among the faces it can see and now and then plays a fitting card without thinking.
#include <cstdint>

#include "table/level_object.h"
#include "table/pack_object.h"

namespace levels {

struct Outcome {
    bool won = false;
    /// The final score of a win, with the end bonus and the count; 0 for a loss.
    int score = 0;
};

/// Plays one deal of level `curLevel` (0-based) to its end.
Outcome PlayDeal(const table::LevelObject& level, std::span<const table::PackObject> packs, int curLevel, bool shuffled,
                 std::uint64_t seed);

}  // namespace levels
