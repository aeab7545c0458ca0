#pragma once
/// Sound by clip name: short clips at a volume, and one looping music track. Where there is no sound device
/// the silent one stands in.
#include <string_view>

namespace engine {

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void Play(std::string_view clip, float volume) = 0;
    virtual void PlayMusic(std::string_view tune, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual bool HasClip(std::string_view clip) const = 0;
};

class SilentAudio : public Audio {
  public:
    void Play(std::string_view, float) override {}
    void PlayMusic(std::string_view, float) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
    bool HasClip(std::string_view) const override { return true; }
};

}  // namespace engine
