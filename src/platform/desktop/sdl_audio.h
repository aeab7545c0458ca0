#pragma once
/// Sound through SDL_mixer: clips and tunes by file stem from the baked audio folder, each loaded the first time
/// it plays, and one tune at a time that loops. Without a sound device it says so once and stays silent; sound
/// never stops the game.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

class SdlAudio : public engine::Audio {
  public:
    explicit SdlAudio(const std::filesystem::path& audioFolder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(std::string_view clip, float volume) override;
    void PlayMusic(std::string_view tune, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    bool HasClip(std::string_view clip) const override;

    bool silent() const { return !device_; }
    /// The tune that is playing, empty when none is.
    const std::string& tune() const { return tune_; }

  private:
    /// An open mixer, closed on destruction after every clip and tune is freed.
    struct Device;

    const std::filesystem::path* Find(std::string_view name) const;
    void Report(std::string_view name, std::string_view problem);
    ChunkHandle Load(std::string_view clip);

    engine::SilentAudio silence_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::unique_ptr<Device> device_;
    std::map<std::string, ChunkHandle, std::less<>> clips_;
    MusicHandle music_;
    std::string tune_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace platform::desktop
