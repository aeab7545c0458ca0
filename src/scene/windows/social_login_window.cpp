/*
 * Builds the window as a tree of objects and hands it out as a template. Both sign-in states are
 * built at once, as two groups in the same place under the frame's content, and FB_Login on the
 * root receives a reference to each. Clicks on the two buttons and on the round close button are
 * passed to that component.
 */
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
    // The click handlers outlive this function, so they hold this reference and ask TryGet at each
    // click; once the component is gone, a click does nothing.
    const engine::Ref<online::FB_Login> self = engine::RefTo(login);

    // Each state shows its own words above its button; the window switches the two groups.
    const auto state = [&](const char* name, const char* textKey, const char* buttonName, theme::ButtonStyle style,
                           const char* buttonKey) -> engine::Button& {
        engine::Object& group = parts.content.AddChild(name);
        engine::Label& text = theme::AddLabel(group, "Text", theme::Words::Key(textKey), theme::TextStyle::Body,
                                              TEXT_SIZE, {parts.contentSize.x, TEXT_HEIGHT});
        // Half the ribbon's clearance is taken off, so the words stand at 90 - 60 / 2 = 60 above
        // the middle.
        text.object().SetLocalPosition({0, TEXT_Y - RIBBON_CLEARANCE / 2, 0});
        engine::Button& button = theme::AddButton(group, buttonName, style, theme::Words::Key(buttonKey), BUTTON_SIZE);
        button.object().SetLocalPosition({0, BUTTON_Y, 0});
        return button;
    };
    engine::Button& logIn =
        state("SignedOut", "SocialLoginText", "SocialLogInButton", theme::ButtonStyle::Main, "SocialLogIn");
    logIn.onClick.push_back([self] {
        if (online::FB_Login* window = self.TryGet()) window->LoginFB();
    });
    engine::Button& logOut =
        state("SignedIn", "SocialLogoutText", "SocialLogOutButton", theme::ButtonStyle::Other, "SocialLogOut");
    logOut.onClick.push_back([self] {
        if (online::FB_Login* window = self.TryGet()) window->LogOut();
    });
    // The button's parent is the group made in `state`, so the component gets the words and the
    // button together, not the button alone as the field's name suggests.
    login.logInBtn = logIn.object().parent()->ref();
    login.logOutBtn = logOut.object().parent()->ref();

    parts.close->onClick.push_back([self] {
        if (online::FB_Login* window = self.TryGet()) window->Exit();
    });
}

}  // namespace

engine::Template SocialLoginWindow() {
    return {SOCIAL_LOGIN_WINDOW, Build};
}

}  // namespace scene
