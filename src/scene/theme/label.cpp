/*
 * Turns a TextStyle into concrete label settings and creates labels that use them. LookOf holds
 * the table of styles, Style copies one entry onto a label, and AddLabel makes the child object,
 * fills in words and box, and calls Style last.
 */
#include "scene/theme/label.h"

#include "scene/theme/theme.h"

namespace scene::theme {
namespace {

struct Look {
    engine::Font font;
    engine::Color colour;
    engine::TextEffect effect;
    engine::Color effectColour;
    float effectWidth;
};

constexpr float OUTLINE = 4;
constexpr float THIN_OUTLINE = 3;

// Title and Body differ only in font; the other styles are light text with an outline, thinner on
// the buttons.
Look LookOf(TextStyle style) {
    using engine::Font;
    using engine::TextEffect;
    switch (style) {
        case TextStyle::Title:
            return {Font::Title, colour::INK_BROWN, TextEffect::None, {}, 0};
        case TextStyle::Body:
            return {Font::Body, colour::INK_BROWN, TextEffect::None, {}, 0};
        case TextStyle::OnPicture:
            return {Font::Title, colour::PARCHMENT, TextEffect::Outline, colour::DARK_WOOD, OUTLINE};
        case TextStyle::OnGreen:
            return {Font::Title, engine::WHITE, TextEffect::Outline, colour::DEEP_GREEN, THIN_OUTLINE};
        case TextStyle::OnBlue:
            return {Font::Title, engine::WHITE, TextEffect::Outline, colour::DEEP_BLUE, THIN_OUTLINE};
        case TextStyle::OnRibbon:
            return {Font::Title, colour::PARCHMENT, TextEffect::Outline, colour::DEEP_RED, OUTLINE};
    }
    // Reached only by a value outside the enumerators, which gets the Body look. Without a default
    // case, compilers can warn when a new style is not handled.
    return {Font::Body, colour::INK_BROWN, TextEffect::None, {}, 0};
}

}  // namespace

// Overwrites font, both colours and the effect, so a caller's own colour has to be set afterwards.
// Size, box and wrapping stay as they are.
void Style(engine::Label& label, TextStyle style) {
    const Look look = LookOf(style);
    label.font = look.font;
    label.color = look.colour;
    label.effect = look.effect;
    label.effectColor = look.effectColour;
    label.effectWidth = look.effectWidth;
}

engine::Label& AddLabel(engine::Object& parent, std::string name, Words words, TextStyle style, float fontSize,
                        engine::Vec2 box) {
    engine::Object& object = parent.AddChild(std::move(name));
    // A starting depth; callers such as the ribbon title set their own on the returned label's
    // object.
    object.SetDepth(depth::CONTENT_TOP);
    auto& label = object.Add<engine::Label>(std::move(words.text), fontSize);
    label.key = std::move(words.key);
    label.maxWidth = box.x;
    label.maxHeight = box.y;
    Style(label, style);
    return label;
}

}  // namespace scene::theme
