#include "platform/desktop/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"

namespace platform::desktop {

namespace {
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
// Enough voices for a burst of card sounds over a jingle.
constexpr int CHANNELS = 16;
constexpr int LOOP_FOREVER = -1;

void CloseStream(SDL_RWops* stream) {
    SDL_RWclose(stream);
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

/// Whether a sound card or a sound server is there to be opened. Without either, SDL would still try ALSA,
/// which fills the console with its own complaints before failing.
bool SoundReachable() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || std::getenv("PULSE_SERVER")) return true;
    std::error_code error;
    if (std::filesystem::is_directory("/dev/snd", error) && !std::filesystem::is_empty("/dev/snd", error)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::filesystem::path sockets(runtime);
    return std::filesystem::exists(sockets / "pulse" / "native", error) ||
           std::filesystem::exists(sockets / "pipewire-0", error);
}

SdlSubsystem StartAudio() {
    if (!SoundReachable()) throw std::runtime_error("no sound device: no sound card and no sound server");
    return SdlSubsystem(SDL_INIT_AUDIO, "no sound device");
}
}  // namespace

struct SdlAudio::Device {
    SdlSubsystem audio = StartAudio();
    Device() {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0)
            throw std::runtime_error(std::string("no sound device: ") + Mix_GetError());
        Mix_AllocateChannels(CHANNELS);
    }
    ~Device() { Mix_CloseAudio(); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
};

SdlAudio::SdlAudio(const std::filesystem::path& audioFolder) {
    if (std::filesystem::is_directory(audioFolder)) {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(audioFolder))
            if (entry.is_regular_file() && entry.path().extension() == ".ogg") found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        for (const auto& file : found)
            files_.try_emplace(file.stem().string(), file);
    }
    try {
        device_ = std::make_unique<Device>();
    } catch (const std::exception& error) {
        engine::Log::Warning("{}; the game plays silently", error.what());
    }
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Clips and the tune go before the mixer closes.
    clips_.clear();
    music_.reset();
}

const std::filesystem::path* SdlAudio::Find(std::string_view name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? nullptr : &found->second;
}

void SdlAudio::Report(std::string_view name, std::string_view problem) {
    if (reported_.emplace(name).second) engine::Log::Warning("sound {}: {}", name, problem);
}

ChunkHandle SdlAudio::Load(std::string_view clip) {
    const auto* file = Find(clip);
    if (!file) {
        Report(clip, "no such clip");
        return nullptr;
    }
    // The mixer is left to read from a stream that we close, as it does not close one that it fails to decode.
    std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWops, CloseStream>> stream(SDL_RWFromFile(file->c_str(), "rb"));
    ChunkHandle chunk(stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr);
    if (!chunk) Report(clip, stream ? Mix_GetError() : SDL_GetError());
    return chunk;
}

bool SdlAudio::HasClip(std::string_view clip) const {
    return silent() ? silence_.HasClip(clip) : Find(clip) != nullptr;
}

void SdlAudio::Play(std::string_view clip, float volume) {
    if (silent()) return;
    auto loaded = clips_.find(clip);
    if (loaded == clips_.end()) {
        // A clip that cannot be read is remembered as empty, so it is not read again on every play.
        loaded = clips_.emplace(std::string(clip), Load(clip)).first;
    }
    if (!loaded->second) return;
    // The voice's volume is set before it starts, so that overlapping plays of one clip keep their own.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // every voice is busy; a dropped click is better than a cut one
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, loaded->second.get(), 0);
}

void SdlAudio::PlayMusic(std::string_view tune, float volume) {
    if (silent()) return;
    Mix_VolumeMusic(MixerVolume(volume));
    if (tune == tune_ && Mix_PlayingMusic()) return;
    const auto* file = Find(tune);
    if (!file) return Report(tune, "no such tune");
    MusicHandle music(Mix_LoadMUS(file->c_str()));
    if (!music) return Report(tune, Mix_GetError());
    Mix_HaltMusic();
    tune_.clear();
    music_ = std::move(music);
    if (Mix_PlayMusic(music_.get(), LOOP_FOREVER) != 0) return Report(tune, Mix_GetError());
    tune_ = std::string(tune);
}

void SdlAudio::SetMusicVolume(float volume) {
    if (!silent()) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::StopMusic() {
    if (silent()) return;
    Mix_HaltMusic();
    music_.reset();
    tune_.clear();
}

}  // namespace platform::desktop
