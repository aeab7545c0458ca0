#pragma once
/// Lays text out in lines: words wrap at a width (a word longer than the width breaks between characters), and
/// the font shrinks until the block fits a height. The result never overflows the box it was given.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace engine {

struct TextBox {
    Font font = Font::Body;
    float fontSize = 40;
    float maxWidth = 0;   // zero: no limit
    float maxHeight = 0;  // zero: no limit
    bool wrap = true;     // without it, the font shrinks until the widest line fits maxWidth
    float lineSpacing = 1;
};

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    float fontSize = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
    float Width() const;
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

TextLayout LayOutText(const Assets& assets, const TextBox& box, std::string_view text);

}  // namespace engine
