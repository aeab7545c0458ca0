/*
 * Draws the sector for a spin and works out, one frame at a time, how the wheel gains speed and
 * then comes to rest on that sector. The functions keep no state of their own: speed and angles
 * come in as arguments and go back as results. Both phases move through one clamped helper, so
 * they end on exact values.
 */
#include "meta/wheel/wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/device.h"

namespace meta::wheel {
namespace {

constexpr float FULL_TURN = 360;
/// Three more turns beyond the one that brings the sector round.
constexpr float EXTRA_TURNS = 1080;
constexpr float EASE_DIVISOR = 3;
constexpr float EASE_FLOOR = 2;
constexpr float EASE_GAIN = 2;
constexpr float EASE_SPEED_FLOOR = 5;

// Returns `to` itself once it is within one step, because SlowDown::Done compares floats with ==
// and would miss a near hit.
float Towards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + std::copysign(maxStep, to - from);
}

}  // namespace

int DrawSector(platform::Random& random, const std::array<int, 5>& percent_1, const std::array<int, 3>& percent_99) {
    if (random.Range(0, RARE_DRAW_RANGE) == RARE_DRAW)
        return percent_1[static_cast<std::size_t>(random.Range(0, static_cast<int>(percent_1.size())))];
    return percent_99[static_cast<std::size_t>(random.Range(0, static_cast<int>(percent_99.size())))];
}

float TargetAngle(int target) {
    // Sector 3 gives 135 - 360 - 1080 = -1305, which Normalized turns back into 135.
    return static_cast<float>(target) * SECTOR_DEGREES - FULL_TURN - EXTRA_TURNS;
}

float Normalized(float degrees) {
    const float angle = std::fmod(degrees, FULL_TURN);
    return angle < 0 ? angle + FULL_TURN : angle;
}

float SpeedUp(float speed, float frameSeconds) {
    return Towards(speed, FULL_SPEED, SPEED_UP * frameSeconds);
}

SlowDown Step(SlowDown state, float frameSeconds) {
    // With 90 degrees left the wished speed is 90 / 3 + 2 = 32; the added 2 keeps the wheel moving
    // right up to the target.
    const float wished =
        std::min(FULL_SPEED, std::fabs(state.current_angle - state.target_angle) / EASE_DIVISOR + EASE_FLOOR);
    state.speed = Towards(state.speed, wished, EASE_GAIN * frameSeconds * (std::fabs(state.speed) + EASE_SPEED_FLOOR));
    state.current_angle = Towards(state.current_angle, state.target_angle, state.speed * frameSeconds);
    return state;
}

}  // namespace meta::wheel
