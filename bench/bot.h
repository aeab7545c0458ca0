#pragma once
/// Plays the level on screen by real taps, as a player without a plan would: an open card that fits the pile,
/// else the stock, else a bonus card. It presses between frames and leaves the frames to its caller.
#include <optional>
#include <set>

#include "engine/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace bench {

class Bot {
  public:
    explicit Bot(engine::Scene& scene) : scene_(scene) {}

    /// Called before each frame of `seconds`: presses when the cards have settled and the pause has passed.
    /// False once the attempt is no longer being played, or no tap of the bot's changes anything.
    bool BeforeFrame(double seconds);
    int presses() const { return presses_; }

  private:
    /// Taps the object where a player would, if a tap there reaches it.
    bool Press(engine::Object* object);

    engine::Scene& scene_;
    double pause_ = 0;
    double stuck_ = 0;
    int presses_ = 0;
    /// Slots tapped since the pile last changed, so that a tap the table refused is not repeated.
    std::set<int> tried_;
    int lastPile_ = -1;
    /// Where a tap of the bot last landed on something over the table, and how often it tapped that away.
    std::optional<engine::Vec2> cover_;
    int coverTaps_ = 0;
};

}  // namespace bench
