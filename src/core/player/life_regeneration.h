#pragma once
/// Lives come back one every half hour of wall-clock time, also while the app is closed, because they are worked
/// out from the stored time at which the running countdown began whenever they are read or changed.
namespace core {

struct Lives {
    int life = 0;
    /// Unix seconds at which the current period began; 0 while no countdown runs.
    int life_time = 0;
    /// Seconds until the next life; 0 while lives are full.
    int life_timer = 0;
    friend bool operator==(const Lives&, const Lives&) = default;
};

inline constexpr int MAX_LIFE = 5;
inline constexpr int LIFE_REFILL_SECONDS = 1800;

/// Applies `change` (negative to spend, positive to add, 0 to recompute only) at `now` and makes up the lives
/// that came back since the countdown began. A clock set back before the countdown's start takes no life away:
/// the period starts again at `now`.
Lives RegenerateLives(Lives lives, int change, int now);

}  // namespace core
