#pragma once
/// The settings window: its sound and music buttons are set up from the stored volumes once, in the first frame
/// after the first login has been handled, and the back key closes it unless a second popup or the shop covers it.
#include "core/audio/audio_on_off.h"
#include "engine/component.h"
#include "engine/object.h"

namespace core {

class SettingsWindow : public engine::Component {
  public:
    /// Objects that carry the sound and the music button's AudioOnOff.
    engine::Ref<engine::Object> buttonSound;
    engine::Ref<engine::Object> buttonMusic;
    /// Set once the buttons have been set up after the login.
    bool isLoggedNA = false;

    void InitInterface();
    /// Closes the window without its close event.
    void ExitWindow();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace core
