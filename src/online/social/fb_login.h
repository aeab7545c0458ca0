#pragma once
/// The social login window: a log-in button while nobody is signed in to the social network, a log-out button
/// while someone is, both bound to the player-state store, and the back key that closes the window.
#include "core/roles/social_login.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace online {

class FB_Login : public core::SocialLogin {
  public:
    /// Shown while nobody is signed in: the log-in button, or a group that holds it with its words.
    engine::Ref<engine::Object> logInBtn;
    /// Shown while someone is signed in.
    engine::Ref<engine::Object> logOutBtn;

    void UpdateFBButtonsState() override;
    /// The log-in button.
    void LoginFB();
    /// The log-out button.
    void LogOut();
    void Exit() override;

  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace online
