/*
 * Builds a small window without a close button, whose empty message label is handed to
 * core::ServicesMessage to fill.
 */
#include "scene/windows/services_message_window.h"

#include "core/windows/services_message.h"
#include "scene/theme/label.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{880, 480};
constexpr const char* TITLE_KEY = "ServicesMessageTitle";
/// The ribbon covers the top of the parchment; the message keeps below it.
constexpr float RIBBON_CLEARANCE = 40;
constexpr float MESSAGE_SIZE = 50;
constexpr float MESSAGE_LINE_SPACING = 1.1f;

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.closeButton = false;
    look.title = theme::Words::Key(TITLE_KEY);
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    const engine::Vec2 box{parts.contentSize.x, parts.contentSize.y - RIBBON_CLEARANCE};
    // The child names on the way to this label are spelled out in SERVICES_MESSAGE_LABEL, so
    // renaming "Message" here means changing that path too.
    engine::Label& message = theme::AddLabel(parts.content, "Message", {}, theme::TextStyle::Body, MESSAGE_SIZE, box);
    // The box is 40 shorter than the content and moves down by 20, so its top edge drops by 40
    // while its bottom edge stays on the content's.
    message.object().SetLocalPosition({0, -RIBBON_CLEARANCE / 2, 0});
    message.lineSpacing = MESSAGE_LINE_SPACING;
    root.Add<core::ServicesMessage>().message = message.object().ref();
}

}  // namespace

engine::Template ServicesMessageWindow() {
    return {SERVICES_MESSAGE_WINDOW, Build};
}

}  // namespace scene
