/*
 * Checks SdlAudio without a device and with SDL's dummy driver, mostly by counting the lines it
 * logs. AudioDriver forces the driver and has to be declared before the SdlAudio, so that the
 * choice holds when the device is opened. The Sound fixture supplies the folder and collects the
 * lines.
 */
#include "platform/desktop/sdl_audio.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/log.h"

namespace platform::desktop {
namespace {

class AudioDriver {
  public:
    explicit AudioDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
    ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

/// An audio folder with one clip that is not really sound, and a record of the log.
class Sound : public ::testing::Test {
  protected:
    Sound() {
        std::filesystem::create_directories(folder / "clips");
        std::ofstream(folder / "clips" / "tap.ogg") << "not a sound";
        logId_ = engine::Log::AddHandler([this](engine::LogType, std::string_view text) { lines.emplace_back(text); });
    }
    ~Sound() override {
        // The handler holds this fixture's address, so it must go before the lines it writes to.
        engine::Log::RemoveHandler(logId_);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("thistledown-audio-" + std::to_string(::getpid()));
    std::vector<std::string> lines;

  private:
    int logId_;
};

TEST_F(Sound, WithoutADeviceItSaysSoOnceAndPlaysSilently) {
    const AudioDriver absent("no-such-device");
    SdlAudio audio(folder);
    EXPECT_TRUE(audio.silent());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("no sound device: "));
    audio.Play("tap", 1);
    audio.PlayMusic("theme", 0.5f);
    audio.SetMusicVolume(0.2f);
    audio.StopMusic();
    // A silent player answers yes for any name, even one with no file.
    EXPECT_TRUE(audio.HasClip("anything"));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(Sound, ClipsGoByStemAndABrokenOrMissingOneIsReportedOnceWithoutFailing) {
    const AudioDriver dummy("dummy");
    SdlAudio audio(folder);
    ASSERT_FALSE(audio.silent());
    EXPECT_TRUE(audio.HasClip("tap"));
    // The folder's own name is no clip; only the stems of files within it count.
    EXPECT_FALSE(audio.HasClip("clips"));
    EXPECT_FALSE(audio.HasClip("boom"));
    for (int i = 0; i < 2; ++i) {
        audio.Play("tap", 1);
        audio.Play("boom", 1);
        audio.PlayMusic("theme", 1);
    }
    // Six calls leave three lines, one each for tap, boom and theme.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(audio.tune().empty());
}

}  // namespace
}  // namespace platform::desktop
