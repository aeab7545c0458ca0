#include "scene/theme/window_frame.h"

#include <algorithm>

#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/tweens.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"

namespace scene::theme {
namespace {

/// The frame's opening: inset at the sides and top, more at the bottom board.
constexpr float FRAME_SIDE = 56;
constexpr float FRAME_BOTTOM = 64;
/// The parchment's own edge is this far inside its picture; it lines up with the opening's edge.
constexpr float PARCHMENT_TUCK = 3;
/// The parchment's ornamented border, which content keeps clear of.
constexpr float PARCHMENT_MARGIN = 40;

/// The ribbon sits across the top board; its band holds the title.
constexpr float RIBBON_HEIGHT = 168;
constexpr float RIBBON_MIN_WIDTH = 640;
constexpr float RIBBON_SHARE = 0.8f;
/// The ribbon's folded ends and a narrow margin inside the band, which the title keeps off.
constexpr float RIBBON_ENDS = 210;
constexpr float RIBBON_TITLE_Y = 12;
constexpr float TITLE_SIZE = 64;
constexpr float TITLE_HEIGHT = 80;

/// The close button hangs over the frame's top right corner.
constexpr engine::Vec2 CLOSE_INSET{44, 40};

engine::Sprite& AddSliced(engine::Object& parent, std::string name, const char* sprite, engine::Vec2 size, int depth) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetDepth(depth);
    auto& drawn = object.Add<engine::Sprite>(sprite, size);
    drawn.type = engine::SpriteType::Sliced;
    return drawn;
}

}  // namespace

void DimFade::OnEnable() {
    fadingOut_ = false;
    object().SetAlpha(0);
    engine::TweenAlpha(object(), 1, FADE_IN_SECONDS);
}

void DimFade::Update() {
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (fadingOut_ || !window || !window->IsClosing()) return;
    fadingOut_ = true;
    engine::TweenAlpha(object(), 0, FADE_OUT_SECONDS);
}

WindowParts BuildWindowFrame(engine::Object& root, const WindowLook& look) {
    root.Add<engine::Panel>().panelDepth = WINDOW_PANEL_DEPTH;
    auto& animation = root.Add<core::WindowAnimation>();

    // The blocker has no picture, so it keeps taking taps while the dim fades.
    engine::Object& blocker = root.AddChild("Blocker");
    blocker.SetDepth(depth::DIM);
    animation.blocker = engine::RefTo(blocker.Add<engine::TapArea>(BLOCKER_SIZE));
    engine::Object& dim = root.AddChild("Dim");
    dim.SetDepth(depth::DIM);
    dim.Add<engine::Picture>(sprite::DIM, true);
    dim.Add<DimFade>();

    engine::Object& popup = root.AddChild("Popup");
    popup.SetLocalPosition(core::WindowAnimation::GONE);
    animation.popup = popup.ref();
    engine::Object& panel = popup.AddChild("Panel");
    panel.SetLocalPosition({0, look.restY, 0});

    const engine::Vec2 opening{look.size.x - 2 * FRAME_SIDE, look.size.y - FRAME_SIDE - FRAME_BOTTOM};
    const float openingY = (FRAME_BOTTOM - FRAME_SIDE) / 2;
    AddSliced(panel, "Frame", sprite::FRAME, look.size, depth::FRAME);
    AddSliced(panel, "Parchment", sprite::PARCHMENT, {opening.x + 2 * PARCHMENT_TUCK, opening.y + 2 * PARCHMENT_TUCK},
              depth::PARCHMENT)
        .object()
        .SetLocalPosition({0, openingY, 0});
    engine::Object& content = panel.AddChild("Content");
    content.SetLocalPosition({0, openingY, 0});

    WindowParts parts{animation, popup, content, {opening.x - 2 * PARCHMENT_MARGIN, opening.y - 2 * PARCHMENT_MARGIN}};
    const bool titled = !look.title.key.empty() || !look.title.text.empty();
    if (titled) {
        const float width = std::max(RIBBON_MIN_WIDTH, look.size.x * RIBBON_SHARE);
        engine::Sprite& ribbon = AddSliced(panel, "Ribbon", sprite::RIBBON, {width, RIBBON_HEIGHT}, depth::RIBBON);
        ribbon.object().SetLocalPosition({0, look.size.y / 2, 0});
        engine::Label& title = AddLabel(ribbon.object(), "Title", look.title, TextStyle::OnRibbon, TITLE_SIZE,
                                        {width - RIBBON_ENDS, TITLE_HEIGHT});
        title.object().SetDepth(depth::RIBBON_TEXT);
        title.object().SetLocalPosition({0, RIBBON_TITLE_Y, 0});
        title.wrap = false;
        parts.title = &title;
    }
    if (look.closeButton) {
        engine::Button& close = AddCloseButton(panel);
        close.object().SetLocalPosition({look.size.x / 2 - CLOSE_INSET.x, look.size.y / 2 - CLOSE_INSET.y, 0});
        parts.close = &close;
    }
    return parts;
}

}  // namespace scene::theme
