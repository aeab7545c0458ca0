#include "online/social/fb_login.h"

#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "platform/social_network.h"

namespace online {

void FB_Login::OnEnable() {
    UpdateFBButtonsState();
}

void FB_Login::Update() {
    // A press while the window slides out closes it again, which changes nothing.
    if (BackKeyPressed()) Exit();
}

void FB_Login::UpdateFBButtonsState() {
    const platform::SocialNetwork* social = core::SocialManager::SocialSdk();
    const bool signedIn = social && social->IsLoggedIn();
    if (engine::Object* logIn = logInBtn.TryGet()) logIn->SetActive(!signedIn);
    if (engine::Object* logOut = logOutBtn.TryGet()) logOut->SetActive(signedIn);
}

void FB_Login::LoginFB() {
    if (core::SocialManager* store = core::SocialManager::Instance) store->LoginFB();
}

void FB_Login::LogOut() {
    if (core::SocialManager* store = core::SocialManager::Instance) store->LogoutFB();
}

void FB_Login::Exit() {
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(true);
}

}  // namespace online
