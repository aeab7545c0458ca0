#pragma once
/// The social login window as the player-state store and the start menu see it: the store refreshes its buttons
/// after a social sign-in or sign-out, and the start menu's back key closes it. The window itself lives with the
/// online services.
#include "engine/component.h"

namespace core {

class SocialLoginWindow : public engine::Component {
  public:
    /// Shows the log-in button while nobody is signed in to the social network, the log-out button otherwise.
    virtual void UpdateFBButtonsState() = 0;
    /// Closes the window with its closing slide and its close event.
    virtual void Exit() = 0;
};

}  // namespace core
