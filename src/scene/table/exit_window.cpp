/*
 * Builds the tree of the exit window and wires its buttons. The theme's frame comes first, because
 * the message and both buttons hang on the content object it returns and the message takes its
 * width from it. The logic sits in one component on the root, and the buttons only forward their
 * clicks there, so nothing here decides what an exit means.
 */
#include "scene/table/exit_window.h"

#include "core/windows/exit_window.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{900, 760};
constexpr float MESSAGE_Y = 90;
constexpr float MESSAGE_SIZE = 52;
constexpr float MESSAGE_HEIGHT = 200;
constexpr float BUTTONS_Y = -170;
// Half the distance between the button centres: 190 less half of a 340 wide button leaves 20 to
// the middle, so the gap is 40.
constexpr float BUTTONS_APART = 190;
constexpr engine::Vec2 BUTTON_SIZE{340, 152};

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("Exit/Title");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& exit = root.Add<core::ExitWindow>();
    engine::Label& message =
        theme::AddLabel(parts.content, "Message", theme::Words::Key("Exit/Message"), theme::TextStyle::Body,
                        MESSAGE_SIZE, {parts.contentSize.x, MESSAGE_HEIGHT});
    message.object().SetLocalPosition({0, MESSAGE_Y, 0});
    // Playing on is the main action; giving up is the other.
    engine::Button& stay = theme::AddButton(parts.content, "PlayOnButton", theme::ButtonStyle::Main,
                                            theme::Words::Key("Exit/PlayOn"), BUTTON_SIZE);
    stay.object().SetLocalPosition({BUTTONS_APART, BUTTONS_Y, 0});
    engine::Button& giveUp = theme::AddButton(parts.content, "GiveUpButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("Exit/GiveUp"), BUTTON_SIZE);
    giveUp.object().SetLocalPosition({-BUTTONS_APART, BUTTONS_Y, 0});
    const auto handle = engine::RefTo(exit);
    stay.onClick.push_back([handle] { handle->Exit(); });
    giveUp.onClick.push_back([handle] { handle->ExitWithEvent(); });
    // The frame may have no close button, so the pointer is tested first.
    if (parts.close) parts.close->onClick.push_back([handle] { handle->Exit(); });
}

}  // namespace

engine::Template ExitWindowTemplate() {
    return {"ExitWindow", Build};
}

}  // namespace scene
