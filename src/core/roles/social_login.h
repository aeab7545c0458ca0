#pragma once
/// The social-login window as the start menu's back key sees it: the key closes that window first. The window
/// itself lives with the online services.
#include "engine/component.h"

namespace core {

class SocialLogin : public engine::Component {
  public:
    /// Closes the social-login window with its close event.
    virtual void Exit() = 0;
};

}  // namespace core
