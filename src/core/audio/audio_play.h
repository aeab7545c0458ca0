#pragma once
/// Switches the sound of its own object and of the interface together: on plays its own source softly and the
/// interface at full volume, off silences both. It applies `audioOn` when it starts and whenever it changes.
#include "engine/component.h"

namespace core {

class AudioPlay : public engine::Component {
  public:
    /// Its own source's volume while on.
    static constexpr float SOURCE_VOLUME_ON = 0.1f;

    bool audioOn = true;
    /// The value last applied.
    bool audioSave = false;

    void AudioControll();

  protected:
    void Start() override { AudioControll(); }
    void Update() override;
};

}  // namespace core
