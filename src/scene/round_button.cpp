/*
 * Assembles a round picture button as one child object carrying its sprite, tap area and button.
 * The caption is a child of that button, so it moves with it.
 */
#include "scene/round_button.h"

#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/theme.h"

namespace scene {
namespace {

/// The face's centre lies above the sprite's centre; the lip and shadow below take no taps.
constexpr float FACE_Y = 4;
constexpr engine::Vec2 TAP_AREA{140, 140};
// The 176-high sprite ends at -88 and the 48-high caption box spans -88 to -136, so the two touch
// without overlapping.
constexpr float CAPTION_Y = -112;
constexpr float CAPTION_SIZE = 36;
constexpr engine::Vec2 CAPTION_BOX{260, 48};

}  // namespace

engine::Button& AddRoundButton(engine::Object& parent, std::string name, std::string sprite,
                               std::string pressedSprite) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetDepth(theme::depth::CONTENT);
    // The name is still needed here, so it is moved into normalSprite only afterwards; moving it
    // first would leave this sprite without one.
    object.Add<engine::Sprite>(sprite);
    object.Add<engine::TapArea>(TAP_AREA, engine::Vec2{0, FACE_Y});
    auto& button = object.Add<engine::Button>();
    button.normalSprite = std::move(sprite);
    button.pressedSprite = std::move(pressedSprite);
    button.sink = 0;
    return button;
}

engine::Label& AddCaption(engine::Object& button, theme::Words words) {
    engine::Label& caption =
        theme::AddLabel(button, "Caption", std::move(words), theme::TextStyle::OnPicture, CAPTION_SIZE, CAPTION_BOX);
    caption.object().SetLocalPosition({0, CAPTION_Y, 0});
    caption.wrap = false;
    return caption;
}

}  // namespace scene
