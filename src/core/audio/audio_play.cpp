/*
 * Update compares audioOn with the value last applied, so code that flips the flag needs no call
 * of its own; source and interface follow at the next update.
 */
#include "core/audio/audio_play.h"

#include "core/audio/audio_source.h"
#include "engine/object.h"
#include "engine/widgets/controls/interface_sound.h"

namespace core {

void AudioPlay::Update() {
    if (audioOn != audioSave) AudioControll();
}

void AudioPlay::AudioControll() {
    audioSave = audioOn;
    AudioSource* source = object().Get<AudioSource>();
    if (source) source->SetVolume(audioOn ? SOURCE_VOLUME_ON : 0);
    engine::InterfaceSound::SetVolume(audioOn ? 1 : 0);
}

}  // namespace core
