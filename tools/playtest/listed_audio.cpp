#include "tools/playtest/listed_audio.h"

#include "engine/log.h"

namespace playtest {

ListedAudio::ListedAudio(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".ogg") clips_.insert(entry.path().stem().string());
}

void ListedAudio::Play(std::string_view clip, float) {
    Check(clip);
}

void ListedAudio::PlayMusic(std::string_view tune, float) {
    Check(tune);
}

bool ListedAudio::HasClip(std::string_view clip) const {
    return clips_.contains(clip);
}

void ListedAudio::Check(std::string_view clip) {
    // Worded as the sound device words it, so that one check of the log covers both.
    if (!HasClip(clip) && reported_.emplace(clip).second) engine::Log::Warning("sound {}: no such clip", clip);
}

}  // namespace playtest
