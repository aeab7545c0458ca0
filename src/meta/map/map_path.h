#pragma once
/// The rules of a location's map as plain functions: where its steps lie on the serpentine path, how tall the
/// path is, how each step looks for the player's stars, and where the path scrolls to.
#include <span>
#include <vector>

#include "engine/math.h"

namespace meta {

/// The margin above the first step and the path's left start.
inline constexpr int PATH_TOP_MARGIN = 163;
inline constexpr float PATH_START_X = -385;
/// Levels short of either end of a location for which the path shows that end instead of the next level.
inline constexpr int SCROLL_END_LEVELS = 10;
inline constexpr float SCROLL_END_MARGIN = 600;

/// The offset from step `p` (1-based) to step p + 1: rows of five run right, then left, then right again.
engine::Vec2 StepOffset(int p);
/// The path's height: the margin less the vertical offsets of all `steps` steps, the one after the last included.
int PathHeight(int steps);
/// The places of the steps in the container, step 1 first, for a container `height` tall.
std::vector<engine::Vec2> StepPoints(int steps, int height);

/// How a step shows: a won level, the next level to play, or a locked one.
enum class StepLook { Won, Next, Locked };
struct StepState {
    StepLook look = StepLook::Locked;
    bool enabled = false;
    bool numberShown = false;
    bool breadcrumbsDisabled = true;
    /// Stars lit, 0 to 3.
    int stars = 0;
};
/// The looks of the steps of levels first + 1 .. first + count, by the stars of all levels (index level - 1): a
/// won level is playable again, the lowest unwon level of the location is next, the rest are locked. The step of
/// level 1 is never disabled.
std::vector<StepState> StepStates(std::span<const int> stars, int first, int count);

/// The first level without stars, counted from 1, or `previous` when every level has them.
int NextLevel(std::span<const int> stars, int previous);
/// The y that the path's scrolled object is moved to the negative of: the top of the path near the location's
/// start, the bottom near its end, else the step one past the next level. `stepY` holds the steps' y in order.
float ScrollY(int nextLevel, int startLevel, std::span<const float> stepY);

}  // namespace meta
