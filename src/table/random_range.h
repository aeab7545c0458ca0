#pragma once
/// The random source the deal's shuffles and the booster's random card draw from, passed in so that a test can
/// script the draws and the level tool can use its own seed.
#include <functional>

#include "platform/device.h"

namespace table {

/// A whole number from `from` up to but not including `to`; `from` when the range is empty.
using RandomRange = std::function<int(int from, int to)>;

inline RandomRange RangeOf(platform::Random& random) {
    return [&random](int from, int to) { return random.Range(from, to); };
}

}  // namespace table
