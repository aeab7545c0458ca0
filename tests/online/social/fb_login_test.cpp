// The social login window's behaviour: its two buttons follow the social network's state as the store refreshes
// it, and the back key closes it with its close event.
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "online/online_fixture.h"
#include "online/social/fb_login.h"

namespace online::testing {
namespace {

constexpr const char* WINDOW = "SocialLoginWindow";

/// The window as its template lays it out, without the pictures.
void BuildWindow(engine::Object& root) {
    auto& slide = root.Add<core::WindowAnimation>();
    slide.popup = root.AddChild("Popup").ref();
    auto& login = root.Add<FB_Login>();
    login.logInBtn = slide.popup->AddChild("LogIn").ref();
    login.logOutBtn = slide.popup->AddChild("LogOut").ref();
}

class SocialLoginWindow : public OnlineTest {
  protected:
    void SetUp() override {
        StartUp();
        window = core::AddWindow(scene(), {WINDOW, BuildWindow}, false)->ref();
        Frames(1);
    }
    bool Shows(const char* button) { return scene().Find(button) != nullptr; }

    engine::Ref<engine::Object> window;
};

TEST_F(SocialLoginWindow, TheButtonsFollowTheSignInAndTheSignOut) {
    EXPECT_TRUE(Shows("LogIn"));
    EXPECT_FALSE(Shows("LogOut"));
    window->Get<FB_Login>()->LoginFB();
    Frames(1);
    social.FinishSignIn(true);
    Frames(3);
    EXPECT_FALSE(Shows("LogIn"));
    EXPECT_TRUE(Shows("LogOut"));
    window->Get<FB_Login>()->LogOut();
    EXPECT_TRUE(Shows("LogIn"));
    EXPECT_FALSE(Shows("LogOut"));
}

TEST_F(SocialLoginWindow, TheBackKeyClosesItWithItsCloseEvent) {
    int closed = 0;
    engine::Component& owner = scene().Create("Listener").Add<engine::Component>();
    core::EventManager::StartListening(std::string(WINDOW) + "(Clone)",
                                       core::Listener(owner, "closed", [&closed] { ++closed; }));
    scene().input().back = true;
    RunFor(1);
    EXPECT_FALSE(window);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(core::GameManager::is_popup);
}

}  // namespace
}  // namespace online::testing
