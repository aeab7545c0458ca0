/*
 * Applies the stored sound and music volumes and lets named buttons switch them. A button's object
 * name selects a row of the switch table, which gives the setting and the volume that its tap
 * sets. InitAudio uses the row to show the right button of the pair, while OnClick applies the
 * volume at once and saves it through SocialManager. Both do nothing until that store exists.
 */
#include "core/audio/audio_on_off.h"

#include "core/audio/audio_source.h"
#include "core/audio/background_music.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/interface_sound.h"

namespace core {
namespace {

constexpr float ON = 1;
constexpr float OFF = 0;

enum class Setting { None, Sound, Music };

/// What a button's tap does, by its object's name.
struct Switch {
    std::string_view name;
    Setting setting;
    float volume;
};
// A name states the present setting and its row holds the opposite: a tap on VOLUME_ON sets the
// sound to 0.
constexpr Switch SWITCHES[] = {
    {AudioOnOff::VOLUME_ON, Setting::Sound, OFF},
    {AudioOnOff::VOLUME_OFF, Setting::Sound, ON},
    {AudioOnOff::MUSIC_ON, Setting::Music, OFF},
    {AudioOnOff::MUSIC_OFF, Setting::Music, ON},
};

const Switch* SwitchOf(std::string_view name) {
    for (const Switch& entry : SWITCHES)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

void SetMusicVolume(engine::Scene& scene, float volume) {
    engine::Object* music = scene.Find(BackgroundMusic::OBJECT_NAME);
    if (AudioSource* source = music ? music->Get<AudioSource>() : nullptr) source->SetVolume(volume);
}

SocialManager* AudioOnOff::Store() {
    if (!SM && SocialManager::Instance) SM = engine::RefTo(*SocialManager::Instance);
    return SM.TryGet();
}

void AudioOnOff::InitAudio() {
    SocialManager* store = Store();
    if (!store) return;
    engine::InterfaceSound::SetVolume(store->soundOn);
    SetMusicVolume(scene(), store->musicOn);
    const Switch* mine = SwitchOf(object().name());
    // An object whose name is in no row has still applied both volumes above; it just has no pair
    // to show.
    if (!mine) return;
    ShowPair(mine->setting == Setting::Sound ? store->soundOn : store->musicOn);
}

void AudioOnOff::ShowPair(float volume) {
    // Only exactly 0 counts as off, so a stored 0.5 shows onButton.
    const bool on = volume != OFF;
    if (engine::Object* hidden = (on ? offButton : onButton).TryGet()) hidden->SetActive(false);
    if (engine::Object* shown = (on ? onButton : offButton).TryGet()) shown->SetActive(true);
}

void AudioOnOff::OnClick() {
    // Only a disabled button blocks the tap; an object without a Button goes on.
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    SocialManager* store = Store();
    const Switch* mine = SwitchOf(object().name());
    if (!store || !mine) return;
    if (mine->setting == Setting::Sound) {
        engine::InterfaceSound::SetVolume(mine->volume);
        store->SaveSoundOn(mine->volume);
    } else {
        SetMusicVolume(scene(), mine->volume);
        store->SaveMusicOn(mine->volume);
    }
}

}  // namespace core
