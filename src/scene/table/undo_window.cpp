/*
 * Builds the window from the theme's frame, a message, a price badge and two buttons, and hands
 * that builder out as a template. Paying closes the window and then has the scene's UndoMove make
 * the purchase; the other button and the close button just close it. The handlers share one
 * reference to the ExitWindow on the root.
 */
#include "scene/table/undo_window.h"

#include "core/player/social_manager.h"
#include "core/windows/exit_window.h"
#include "engine/scene.h"
#include "scene/theme/badge.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "scene/theme/window_frame.h"
#include "table/undo_move.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{900, 800};
constexpr float MESSAGE_Y = 120;
constexpr float MESSAGE_SIZE = 52;
constexpr float MESSAGE_HEIGHT = 180;
constexpr float PRICE_Y = -20;
constexpr float BUTTONS_Y = -190;
// Distance of each button's centre from the middle: with a width of 340 they leave 40 units
// between them.
constexpr float BUTTONS_APART = 190;
constexpr engine::Vec2 BUTTON_SIZE{340, 152};

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("Undo/Title");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& exit = root.Add<core::ExitWindow>();
    engine::Label& message =
        theme::AddLabel(parts.content, "Message", theme::Words::Key("Undo/Message"), theme::TextStyle::Body,
                        MESSAGE_SIZE, {parts.contentSize.x, MESSAGE_HEIGHT});
    message.object().SetLocalPosition({0, MESSAGE_Y, 0});
    // The price is read once, while the window is built, and shows 0 when there is no
    // SocialManager.
    const auto* store = core::SocialManager::Instance;
    const theme::Badge price =
        theme::AddBadge(parts.content, "UndoWindowPrice", std::to_string(store ? store->undo_move_price : 0));
    price.object.SetLocalPosition({0, PRICE_Y, 0});
    engine::Button& pay = theme::AddButton(parts.content, "UndoYesButton", theme::ButtonStyle::Main,
                                           theme::Words::Key("Undo/Yes"), BUTTON_SIZE);
    pay.object().SetLocalPosition({BUTTONS_APART, BUTTONS_Y, 0});
    engine::Button& keep = theme::AddButton(parts.content, "UndoNoButton", theme::ButtonStyle::Other,
                                            theme::Words::Key("Undo/No"), BUTTON_SIZE);
    keep.object().SetLocalPosition({-BUTTONS_APART, BUTTONS_Y, 0});
    const auto handle = engine::RefTo(exit);
    pay.onClick.push_back([handle] {
        // Taken before Exit, so that finding UndoMove does not depend on the window after it has
        // been told to close.
        engine::Scene& scene = handle->scene();
        handle->Exit();
        // In a scene without an UndoMove the window closes and nothing is bought.
        if (auto* undo = scene.FindOfType<table::UndoMove>()) undo->BuyUndoMove();
    });
    keep.onClick.push_back([handle] { handle->Exit(); });
    if (parts.close) parts.close->onClick.push_back([handle] { handle->Exit(); });
}

}  // namespace

engine::Template UndoWindowTemplate() {
    return {"UndoWindow", Build};
}

}  // namespace scene
