#include "scene/windows/social_login_window.h"

#include "online/social/fb_login.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{900, 820};
constexpr engine::Vec2 BUTTON_SIZE{520, 152};
constexpr float RIBBON_CLEARANCE = 60;
constexpr float TEXT_SIZE = 48;
constexpr float TEXT_HEIGHT = 300;
constexpr float TEXT_Y = 90;
constexpr float BUTTON_Y = -170;

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("SocialLoginTitle");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& login = root.Add<online::FB_Login>();
    const engine::Ref<online::FB_Login> self = engine::RefTo(login);

    engine::Label& text = theme::AddLabel(parts.content, "Text", theme::Words::Key("SocialLoginText"),
                                          theme::TextStyle::Body, TEXT_SIZE, {parts.contentSize.x, TEXT_HEIGHT});
    text.object().SetLocalPosition({0, TEXT_Y - RIBBON_CLEARANCE / 2, 0});

    engine::Button& logIn = theme::AddButton(parts.content, "LogInButton", theme::ButtonStyle::Main,
                                             theme::Words::Key("SocialLogIn"), BUTTON_SIZE);
    logIn.object().SetLocalPosition({0, BUTTON_Y, 0});
    logIn.onClick.push_back([self] {
        if (online::FB_Login* window = self.TryGet()) window->LoginFB();
    });
    engine::Button& logOut = theme::AddButton(parts.content, "LogOutButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("SocialLogOut"), BUTTON_SIZE);
    logOut.object().SetLocalPosition({0, BUTTON_Y, 0});
    logOut.onClick.push_back([self] {
        if (online::FB_Login* window = self.TryGet()) window->LogOut();
    });
    login.logInBtn = logIn.object().ref();
    login.logOutBtn = logOut.object().ref();

    parts.close->onClick.push_back([self] {
        if (online::FB_Login* window = self.TryGet()) window->Exit();
    });
}

}  // namespace

engine::Template SocialLoginWindow() {
    return {SOCIAL_LOGIN_WINDOW, Build};
}

}  // namespace scene
