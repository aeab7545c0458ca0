#pragma once
/// The sign-in screen of the stand-in social network, which it shows over the whole game while a sign-in is asked
/// for. It says plainly that it is a stand-in, shows the sample player, and offers to sign in as them or to cancel.
/// It is not one of the game's windows: it has no slide, and game time stands still under it. Like the network's
/// own screen on a phone it takes the back key before the game does, which the app arranges (CancelSignInDialog).
#include <functional>

#include "engine/component.h"
#include "engine/scene.h"

namespace scene {

inline constexpr const char* SIGN_IN_DIALOG = "SignInDialog";

class SignInDialog : public engine::Component {
  public:
    /// Hears the player's choice, once.
    std::function<void(bool accepted)> answer;

    /// Gives the choice and closes the dialog.
    void Answer(bool accepted);
};

/// Opens the dialog under "UI Root", over every window.
engine::Object& OpenSignInDialog(engine::Scene& scene, std::function<void(bool accepted)> answer);
/// Cancels the open dialog, as its back key; false when none is open.
bool CancelSignInDialog(const engine::Scene& scene);

}  // namespace scene
