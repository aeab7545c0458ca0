#pragma once
/// The wheel of fortune's arithmetic: the draw of a sector, where the wheel comes to rest, and one frame of its
/// speed-up and of its slow-down. Sector k rests under the pointer at a rotation of k x 45 degrees.
#include <array>

namespace platform {
class Random;
}

namespace meta::wheel {

inline constexpr int SECTORS = 8;
inline constexpr float SECTOR_DEGREES = 45;
inline constexpr float FULL_SPEED = 200;
inline constexpr float SPEED_UP = 90;
/// One in this many draws takes a rare sector.
inline constexpr int RARE_DRAW_RANGE = 100;
inline constexpr int RARE_DRAW = 1;

/// A sector of `percent_1` for one draw in a hundred, otherwise one of `percent_99`, all uniform.
int DrawSector(platform::Random& random, const std::array<int, 5>& percent_1, const std::array<int, 3>& percent_99);
/// The rest angle of a spin that lands on `target`: a little over four turns back from the sector.
float TargetAngle(int target);
/// An angle in [0, 360).
float Normalized(float degrees);

/// The speed after one frame of the speed-up.
float SpeedUp(float speed, float frameSeconds);

struct SlowDown {
    float speed;
    float current_angle;
    float target_angle;
    bool Done() const { return current_angle == target_angle; }
};
/// One frame of the slow-down: the speed eases towards what is left, and the angle lands exactly on the target.
SlowDown Step(SlowDown state, float frameSeconds);

}  // namespace meta::wheel
