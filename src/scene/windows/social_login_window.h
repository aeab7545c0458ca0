#pragma once
/// The social login window: a parchment that invites the player to sign in to the social network to play with
/// friends, with a log-in button, or a log-out button once signed in, and the round close button. The start menu
/// opens it from this template; its behaviour is FB_Login.
#include "engine/template.h"

namespace scene {

inline constexpr const char* SOCIAL_LOGIN_WINDOW = "SocialLoginWindow";

engine::Template SocialLoginWindow();

}  // namespace scene
