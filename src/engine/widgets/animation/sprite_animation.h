#pragma once
/// Shows a series of sprites one after another on its object's sprite, at a frame rate, in a loop or once.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class SpriteAnimation : public Component {
  public:
    std::vector<std::string> frames;
    float framesPerSecond = 12;
    bool loop = true;
    bool playOnEnable = true;
    /// Runs when an animation that does not loop shows its last frame to the end.
    std::vector<std::function<void()>> onFinished;

    /// From the first frame.
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Show(int frame);

    double time_ = 0;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace engine
