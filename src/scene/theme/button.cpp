/*
 * Assembles the text buttons and the close button from a sprite, a tap area and an engine Button.
 * AddButton also attaches a ButtonFace, which on each LateUpdate moves the label with the pressed
 * state and recolours it when the enabled state changes. The tap area and the label's box are both
 * worked out from the final size, so the width is raised to its minimum before anything is
 * created.
 */
#include "scene/theme/button.h"

#include <algorithm>

#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/theme.h"

namespace scene::theme {
namespace {

struct Sprites {
    const char* normal;
    const char* pressed;
    TextStyle text;
};

constexpr Sprites MAIN{"button_green", "button_green_pressed", TextStyle::OnGreen};
constexpr Sprites OTHER{"button_blue", "button_blue_pressed", TextStyle::OnBlue};

/// The face sits above the sprite's centre and sinks 8 units when pressed; the shadow below takes no taps.
constexpr float FACE_Y_AT_REST = 10;
constexpr float FACE_Y_PRESSED = 2;
constexpr float SHADOW_HEIGHT = 24;
// Taken off each side of the sprite to get the width that accepts taps.
constexpr float EDGE_INSET = 12;
/// Room left for the label on each side of the face.
constexpr float LABEL_MARGIN = 40;
constexpr float LABEL_HEIGHT_SHARE = 0.6f;

constexpr engine::Vec2 CLOSE_AREA{120, 120};
constexpr float CLOSE_AREA_Y = 4;

constexpr engine::Color GREYED_TEXT = engine::Color::Rgb(0xE6E6E6);
constexpr engine::Color GREYED_OUTLINE = engine::Color::Rgb(0x5A5A5A);

}  // namespace

ButtonFace::ButtonFace(engine::Label& label, TextStyle style) : label_(engine::RefTo(label)), style_(style) {}

void ButtonFace::LateUpdate() {
    const auto* button = object().Get<engine::Button>();
    engine::Label* label = label_.TryGet();
    if (!button || !label) return;
    label->object().SetLocalPosition({0, button->pressed() ? FACE_Y_PRESSED : FACE_Y_AT_REST, 0});
    // Colours are touched only when the state changes. The flag starts as true, matching the style
    // AddLabel applied, so a button disabled before its first update is still greyed.
    if (button->isEnabled == shownEnabled_) return;
    shownEnabled_ = button->isEnabled;
    // Restores the full style first, which is all that enabling needs; the grey then replaces just
    // the text and outline colours.
    Style(*label, style_);
    if (!shownEnabled_) {
        label->color = GREYED_TEXT;
        label->effectColor = GREYED_OUTLINE;
    }
}

engine::Button& AddButton(engine::Object& parent, std::string name, ButtonStyle style, Words words, engine::Vec2 size,
                          float fontSize) {
    const Sprites& sprites = style == ButtonStyle::Main ? MAIN : OTHER;
    // The face, which takes the taps, is at least a finger wide.
    size.x = std::max(size.x, MIN_BUTTON_WIDTH + 2 * EDGE_INSET);
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetDepth(depth::CONTENT);
    auto& sprite = object.Add<engine::Sprite>(sprites.normal, size);
    sprite.type = engine::SpriteType::Sliced;
    // For 360 by 152 the area is 336 by 128, moved up by 12 so that it ends at the picture's top
    // and leaves out the 24 units of shadow.
    object.Add<engine::TapArea>(engine::Vec2{size.x - 2 * EDGE_INSET, size.y - SHADOW_HEIGHT},
                                engine::Vec2{0, SHADOW_HEIGHT / 2});
    auto& button = object.Add<engine::Button>();
    button.normalSprite = sprites.normal;
    button.pressedSprite = sprites.pressed;
    button.disabledSprite = sprite::GREY;
    // The object must not move as well, since ButtonFace already lowers the label.
    button.sink = 0;
    // At the default size the label's box is 280 by 76.8.
    engine::Label& label = AddLabel(object, "Label", std::move(words), sprites.text, fontSize,
                                    {size.x - 2 * LABEL_MARGIN, (size.y - SHADOW_HEIGHT) * LABEL_HEIGHT_SHARE});
    label.object().SetLocalPosition({0, FACE_Y_AT_REST, 0});
    object.Add<ButtonFace>(label, sprites.text);
    return button;
}

engine::Button& AddCloseButton(engine::Object& parent, std::string name) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetDepth(depth::CLOSE);
    object.Add<engine::Sprite>(sprite::CLOSE);
    object.Add<engine::TapArea>(CLOSE_AREA, engine::Vec2{0, CLOSE_AREA_Y});
    auto& button = object.Add<engine::Button>();
    button.normalSprite = sprite::CLOSE;
    button.pressedSprite = sprite::CLOSE_PRESSED;
    button.sink = 0;
    return button;
}

}  // namespace scene::theme
