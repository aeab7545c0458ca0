// "HelpMagicCardWindow": what each of the four magic cards does, opened from the start window.
#include <fmt/format.h>

#include "core/windows/exit_window.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/flow/level_flow.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1240};
constexpr engine::Vec2 ICON_SIZE{110, 144};
constexpr float FIRST_ROW_Y = 330;
// Gives rows at 330, 110, -110 and -330, even about the centre. A fifth would stand at -550 and
// need more room.
constexpr float ROW_PITCH = 220;
constexpr float TEXT_SIZE = 38;

// One index names the row's objects, its sprite and its term, so card i needs both "magic_card_i"
// and "Flow/MagicHelp_i" without the last underscore.
void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("Flow/MagicTitle");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& exit = root.Add<core::ExitWindow>();
    const float width = parts.contentSize.x;
    for (int i = 0; i < 4; ++i) {
        const float y = FIRST_ROW_Y - ROW_PITCH * static_cast<float>(i);
        engine::Object& icon = parts.content.AddChild(fmt::format("MagicIcon{}", i));
        icon.Add<engine::Sprite>(fmt::format("magic_card_{}", i), ICON_SIZE);
        icon.SetLocalPosition({-width / 2 + ICON_SIZE.x / 2 + 10, y, 0});
        icon.SetDepth(theme::depth::CONTENT_TOP);
        // The box is as high as the pitch, so full texts of two rows meet without overlapping.
        engine::Label& text = theme::AddLabel(parts.content, fmt::format("MagicText{}", i),
                                              theme::Words::Key(fmt::format("Flow/MagicHelp{}", i)),
                                              theme::TextStyle::Body, TEXT_SIZE, {width - ICON_SIZE.x - 50, ROW_PITCH});
        text.alignment = engine::Alignment::Left;
        // Puts the box's left edge 35 past the icon and its right edge 5 inside the content, at
        // any width.
        text.object().SetLocalPosition({ICON_SIZE.x / 2 + 20, y, 0});
    }
    // The frame may come without a close button.
    if (parts.close)
        parts.close->onClick.push_back([handle = engine::RefTo(exit)] {
            if (core::ExitWindow* open = handle.TryGet()) open->Exit();
        });
}

}  // namespace

// Opens no other window, so it needs no templates and can be made before the others.
engine::Template MagicHelpWindow() {
    return {"HelpMagicCardWindow", Build};
}

}  // namespace scene
