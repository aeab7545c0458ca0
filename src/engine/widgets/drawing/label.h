#pragma once
/// Text drawn at its object: UTF-8, wrapped at a width and shrunk to a height so that it never overflows, with an
/// outline or a shadow for text on pictures. With a key, it shows the interface localisation's text for the key
/// and follows changes of language.
#include <string>

#include "engine/drawable.h"
#include "engine/widgets/drawing/text_layout.h"

namespace engine {

enum class Alignment { Left, Centre, Right };
enum class TextEffect { None, Outline, Shadow };

class Label : public Drawable {
  public:
    Label() = default;
    explicit Label(std::string labelText, float size = 40, Font labelFont = Font::Body)
        : text(std::move(labelText)), font(labelFont), fontSize(size) {}

    std::string text;
    /// When set, the text is the localised text of this key.
    std::string key;
    Font font = Font::Body;
    float fontSize = 40;
    Color color = WHITE;
    /// With a width the lines align within a box of that width around the object; without one a left-aligned
    /// label starts at the object and a right-aligned one ends there.
    Alignment alignment = Alignment::Centre;
    float maxWidth = 0;
    float maxHeight = 0;
    bool wrap = true;
    float lineSpacing = 1;
    TextEffect effect = TextEffect::None;
    Color effectColor = BLACK;
    /// The outline's width, or the shadow's offset down and right.
    float effectWidth = 3;

    /// What the label shows: the text, or the key's localised text.
    std::string ShownText() const;
    const TextLayout& Layout() const;
    /// The laid-out block in local units, and where it lies around the object.
    Vec2 Size() const;
    Rect Bounds() const;
    void Draw(DrawList& list, const DrawContext& context) const override;

  private:
    struct Cache {
        std::string text;
        TextBox box;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
};

}  // namespace engine
