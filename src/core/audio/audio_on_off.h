#pragma once
/// One of the four sound and music buttons of the settings window. Its object's name says which it is: "VolumeOn"
/// and "MusicOn" are shown while the sound or the music is on and switch it off, "VolumeOff" and "MusicOff" the
/// other way round. The two volumes are kept in the player-state store.
#include <string_view>

#include "core/player/social_manager.h"
#include "engine/component.h"
#include "engine/object.h"

namespace core {

class AudioOnOff : public engine::Component {
  public:
    static constexpr std::string_view VOLUME_ON = "VolumeOn";
    static constexpr std::string_view VOLUME_OFF = "VolumeOff";
    static constexpr std::string_view MUSIC_ON = "MusicOn";
    static constexpr std::string_view MUSIC_OFF = "MusicOff";

    /// The pair of buttons of its setting: the one shown while it is on, and the one shown while it is off.
    engine::Ref<engine::Object> onButton;
    engine::Ref<engine::Object> offButton;
    /// The player-state store; the store of the run when none is set.
    engine::Ref<SocialManager> SM;

    /// Applies both stored volumes and shows the button of its pair that matches its setting.
    void InitAudio();
    /// Switches its setting and stores it; which button shows is left to InitAudio.
    void OnClick() override;

  private:
    SocialManager* Store();
    void ShowPair(float volume);
};

/// Sets the volume of the object "BackgroundMusic", when there is one.
void SetMusicVolume(engine::Scene& scene, float volume);

}  // namespace core
