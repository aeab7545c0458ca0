#pragma once
/// A simple emitter of small sprites: a steady rate and bursts, each particle flying off within a spread of
/// directions, pulled by gravity, growing or shrinking and fading over its life. The random source is given, so
/// that a run with a seed repeats exactly.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/drawable.h"

namespace engine {

class Particles : public Drawable {
  public:
    std::string sprite;
    /// Particles a second while emitting.
    float rate = 0;
    /// Particles sent at once by Play.
    int burst = 0;
    float lifetime = 1;
    /// Local units a second, at the start.
    float speed = 200;
    float speedSpread = 0;
    /// Degrees, counter-clockwise from the right; particles leave within `spread` degrees around it.
    float direction = 90;
    float spread = 360;
    Vec2 gravity;
    float startSize = 24, endSize = 24;
    Color color = WHITE;
    bool fade = true;
    bool playOnEnable = true;
    /// Uniform in [0, 1); a fixed seed stands in when none is given.
    std::function<float()> random;

    /// Sends the burst and starts the steady rate.
    void Play();
    /// Stops emitting; particles in flight live on.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    std::size_t count() const { return particles_.size(); }
    bool emitting() const { return emitting_; }

    void Draw(DrawList& list, const DrawContext& context) const override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct Particle {
        Vec2 at, velocity;
        float age = 0;
    };
    float Random();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float owed_ = 0;  // fraction of a particle carried to the next frame
    std::minstd_rand fallback_{1};
};

}  // namespace engine
