#pragma once
// A scene with the event bus and both interface roots, and a plain window template: a full-screen blocker, a
// sliding panel and an OK button that closes the window with its close event.
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "core/game/game_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget_fixture.h"

namespace core::testing {

inline constexpr engine::Vec2 OK_AT{0, -200};
inline constexpr engine::Vec2 BLOCKER_SIZE{4000, 4000};

/// Writes down the close events it hears, with the popup flag as it was then.
class CloseHearer : public engine::Component {
  public:
    void Listen(std::string_view event) {
        EventManager::StartListening(event, Listener(*this, std::string(event), [this, name = std::string(event)] {
                                         heard.push_back(name + (GameManager::is_popup ? " popup" : " clear"));
                                     }));
    }
    std::vector<std::string> heard;
};

class WindowTest : public engine::testing::WidgetTest {
  protected:
    WindowTest() {
        scene.Create("EventManager").Add<EventManager>();
        scene.Create(std::string(UI_ROOT));
        scene.Create(std::string(UI_ROOT_MAIN_MENU));
        hearer = engine::RefTo(scene.Create("Hearer").Add<CloseHearer>());
    }

    /// A template of the given name; `onBuild` may add to the root.
    engine::Template Plain(std::string name, std::function<void(engine::Object&)> onBuild = {}) {
        return {std::move(name), [this, onBuild](engine::Object& root) {
                    auto& animation = root.Add<WindowAnimation>();
                    engine::Object& blocker = root.AddChild("Blocker");
                    animation.blocker = engine::RefTo(blocker.Add<engine::TapArea>(BLOCKER_SIZE));
                    engine::Object& popup = root.AddChild("Popup");
                    popup.SetLocalPosition({0, 2048, 0});
                    animation.popup = popup.ref();
                    engine::Object& ok = popup.AddChild("OkButton");
                    ok.SetLocalPosition({OK_AT.x, OK_AT.y, 0});
                    ok.SetDepth(1);
                    ok.Add<engine::TapArea>(engine::Vec2{200, 100});
                    auto& button = ok.Add<engine::Button>();
                    button.onClick.push_back([this, at = engine::RefTo(animation)] {
                        ++okTaps;
                        at->CloseWindow(true);
                    });
                    if (onBuild) onBuild(root);
                }};
    }

    /// Windows are held by handle, which tests false once the window is gone.
    using Window = engine::Ref<engine::Object>;
    Window Open(const engine::Template& window, bool scalable = false) {
        engine::Object* opened = AddWindow(scene, window, scalable);
        EXPECT_NE(opened, nullptr);
        return opened ? opened->ref() : Window();
    }
    static WindowAnimation& AnimationOf(const Window& window) { return *window->Get<WindowAnimation>(); }
    static engine::Vec3 PanelOf(const Window& window) { return window->FindChild("Popup")->localPosition(); }
    static bool Gone(const Window& window) { return !window; }
    void Back() {
        scene.input().back = true;
        Frames(1);
    }

    engine::Ref<CloseHearer> hearer;
    int okTaps = 0;
};

}  // namespace core::testing
