#pragma once
/// What an object plays and how loud: a clip and a volume from 0 to 1. A music source plays the one looping music
/// track of the device, and a change of its volume reaches the track at once; any other source plays short clips.
#include <string>

#include "engine/component.h"

namespace core {

class AudioSource : public engine::Component {
  public:
    /// The clip set on the source; empty while none is.
    std::string clip;
    float volume = 1;
    bool music = false;

    void SetVolume(float newVolume);
    /// Plays `clip` from its start.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

  protected:
    void OnDisable() override;

  private:
    bool playing_ = false;
};

}  // namespace core
