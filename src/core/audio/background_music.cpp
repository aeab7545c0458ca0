#include "core/audio/background_music.h"

#include "core/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object.h"

namespace core {

void BackgroundMusic::ChangeClip(std::string_view clip_name) {
    AudioSource* source = object().Get<AudioSource>();
    if (!source || (!source->clip.empty() && source->clip == clip_name)) return;
    for (const std::string& clip : clips)
        if (clip == clip_name) {
            source->clip = clip;
            source->Play();
            return;
        }
    // The screen goes on with the tune it had, but a name without a tune is a fault of whoever asked for it.
    engine::Log::Warning("music {}: no such tune", clip_name);
}

}  // namespace core
