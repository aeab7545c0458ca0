#pragma once
/// The social-login window as the start menu's back key and the player-state store see it: the key closes that
/// window first, and the store refreshes its buttons after a social sign-in or sign-out. The window itself lives
/// with the online services.
#include "engine/component.h"

namespace core {

class SocialLogin : public engine::Component {
  public:
    /// Closes the social-login window with its close event.
    virtual void Exit() = 0;
    /// Shows the log-in button while nobody is signed in to the social network, the log-out button otherwise.
    virtual void UpdateFBButtonsState() = 0;
};

}  // namespace core
