#pragma once
/// Silent sound that still knows which clips were baked, so that a headless run reports a clip or tune that the
/// game asks for and does not have, as the real sound device does.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace playtest {

class ListedAudio : public engine::Audio {
  public:
    /// Reads the clips' names, the stems of the .ogg files under `folder`.
    explicit ListedAudio(const std::filesystem::path& folder);

    void Play(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view tune, float volume) override;
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
    bool HasClip(std::string_view clip) const override;

  private:
    void Check(std::string_view clip);

    std::set<std::string, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace playtest
