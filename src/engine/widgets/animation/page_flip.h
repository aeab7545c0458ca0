#pragma once
/// A page that turns: its amount runs with time from 100 (flat) towards 0 (turned over), the picture narrowing to
/// its edge at 50 and widening again. Thresholds call back once each time the amount passes them, in the order
/// passed, however long the frame; so a slow frame that steps over several calls each of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/drawable.h"

namespace engine {

class PageFlip : public Drawable {
  public:
    static constexpr float FLAT = 100;
    static constexpr float EDGE = 50;

    struct Threshold {
        float amount;
        std::function<void()> action;
    };

    std::string image;
    Vec2 size{118, 166};
    Color color = WHITE;
    /// Amount a second.
    float speed = 300;
    /// The amount at which a turn stops.
    float target = 0;
    std::vector<Threshold> thresholds;

    float amount() const { return amount_; }
    bool isPlaying() const { return playing_; }
    /// Starts a turn from `from` towards `target`.
    void Play(float from = FLAT);
    void Stop();
    void SetAmount(float amount);

    void Draw(DrawList& list, const DrawContext& context) const override;

  protected:
    void Update() override;

  private:
    float amount_ = FLAT;
    bool playing_ = false;
    unsigned changes_ = 0;  // counts Play, Stop and SetAmount, so that a callback that calls them is noticed
};

}  // namespace engine
