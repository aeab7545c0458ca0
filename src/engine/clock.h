#pragma once
/// The scene's clocks: scaled game time and unscaled real time, both advanced by the frame loop from the
/// platform's frame time, so that a run with a seed and a start time repeats exactly.
#include <cstdint>

namespace engine {

class Clock {
  public:
    /// Advances one frame by `realSeconds` of real time.
    void Advance(double realSeconds) {
        realDelta_ = realSeconds;
        delta_ = realSeconds * timeScale_;
        real_ += realDelta_;
        time_ += delta_;
        ++frame_;
    }

    double time() const { return time_; }
    double deltaTime() const { return delta_; }
    double realTime() const { return real_; }
    double realDeltaTime() const { return realDelta_; }
    std::uint64_t frame() const { return frame_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  private:
    double time_ = 0, delta_ = 0, real_ = 0, realDelta_ = 0, timeScale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
