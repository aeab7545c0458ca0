/*
 * Turns level numbers and star counts into the map's geometry and looks, without touching scene
 * objects. StepOffset alone defines the path's shape: PathHeight sums its vertical parts and
 * StepPoints walks the same offsets, so a change there moves both together. StepStates and
 * NextLevel read the stars, and ScrollY picks from finished step positions.
 */
#include "meta/map/map_path.h"

namespace meta {
namespace {

constexpr int ROW_LENGTH = 5;
constexpr float ROW_STEP_X = 270;
constexpr float ZIGZAG_Y = 150;
constexpr float DROP_Y = -350;

/// The horizontal direction of step p's row: +1 for steps 1 to 5, -1 for 6 to 10, and so on.
float Direction(int p) {
    return ((p - 1) / ROW_LENGTH) % 2 == 0 ? 1.f : -1.f;
}

}  // namespace

// Steps 1 to 4 zigzag across a row, step 5 hangs straight below step 4, and step 6 starts the next
// row straight below step 5. Five steps thus descend 150 - 150 + 150 + 350 + 350 = 850.
engine::Vec2 StepOffset(int p) {
    const float h = Direction(p);
    switch (p % ROW_LENGTH) {
        case 1:
        case 3:
            return {ROW_STEP_X * h, -ZIGZAG_Y};
        case 2:
            return {ROW_STEP_X * h, ZIGZAG_Y};
        default:
            return {0, DROP_Y};
    }
}

int PathHeight(int steps) {
    float sum = 0;
    for (int p = 1; p <= steps; ++p)
        sum += StepOffset(p).y;
    // The sum is zero or negative, so subtracting it adds height: five steps give 163 + 850 =
    // 1013.
    return PATH_TOP_MARGIN - static_cast<int>(sum);
}

std::vector<engine::Vec2> StepPoints(int steps, int height) {
    std::vector<engine::Vec2> points;
    const int top = height / 2 - PATH_TOP_MARGIN;
    engine::Vec2 at{PATH_START_X, static_cast<float>(top)};
    for (int p = 1; p <= steps; ++p) {
        points.push_back(at);
        const engine::Vec2 offset = StepOffset(p);
        at = {at.x + offset.x, at.y + offset.y};
    }
    return points;
}

std::vector<StepState> StepStates(std::span<const int> stars, int first, int count) {
    std::vector<StepState> states;
    bool nextFound = false;
    for (int n = first + 1; n <= first + count; ++n) {
        // A level beyond the end of the stars counts as unwon. Stars {3, 0, 2} with first 0 and
        // count 4 give Won, Next, Won, Locked.
        const int won = n - 1 < static_cast<int>(stars.size()) ? stars[static_cast<std::size_t>(n - 1)] : 0;
        StepState state;
        state.numberShown = true;
        if (won != 0) {
            state = {StepLook::Won, true, true, false, won};
        } else if (!nextFound) {
            state = {StepLook::Next, true, true, false, 0};
            nextFound = true;
        } else {
            // Level 1 keeps the button it was built with.
            state = {StepLook::Locked, n == 1, false, true, 0};
        }
        states.push_back(state);
    }
    return states;
}

int NextLevel(std::span<const int> stars, int previous) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i] == 0) return static_cast<int>(i) + 1;
    return previous;
}

float ScrollY(int nextLevel, int startLevel, std::span<const float> stepY) {
    if (stepY.empty()) return 0;
    const int count = static_cast<int>(stepY.size());
    if (nextLevel < startLevel + SCROLL_END_LEVELS) return stepY.front() - SCROLL_END_MARGIN;
    // What passes both tests has nextLevel - startLevel between 10 and count - 10, which keeps the
    // index below in range; a path of fewer than 20 steps always shows one of its ends.
    if (nextLevel > startLevel + count - SCROLL_END_LEVELS) return stepY.back() + SCROLL_END_MARGIN;
    // One past the next level, so that the next level sits a little above the middle.
    return stepY[static_cast<std::size_t>(nextLevel - startLevel)];
}

}  // namespace meta
