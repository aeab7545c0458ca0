/*
 * playing_ is raised only for music, so a stop or volume change reaches the device's track only
 * while this source counts as playing it. Music starts even at volume 0, ready to be turned up,
 * but a short clip at 0 is skipped.
 */
#include "core/audio/audio_source.h"

#include <algorithm>

#include "engine/scene.h"

namespace core {

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.f, 1.f);
    if (music && playing_) scene().audio().SetMusicVolume(volume);
}

void AudioSource::Play() {
    if (clip.empty()) return;
    if (music) {
        scene().audio().PlayMusic(clip, volume);
        playing_ = true;
    } else if (volume > 0) {
        scene().audio().Play(clip, volume);
    }
}

void AudioSource::Stop() {
    if (music && playing_) scene().audio().StopMusic();
    playing_ = false;
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace core
