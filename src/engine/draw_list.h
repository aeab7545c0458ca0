#pragma once
/// What a frame draws, as plain commands in drawing order. The platform paints them; when a frame's list equals
/// the last one, nothing changed and nothing is painted.
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Font { Title, Body };

/// Nine-slice borders in canvas units: left, bottom, right, top.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const Border&, const Border&) = default;
};

struct DrawCommand {
    enum class Kind { Sprite, Text, Fill };
    Kind kind = Kind::Sprite;
    Vec2 centre;
    Vec2 size;           // drawn size in canvas units, before rotation
    float rotation = 0;  // degrees, counter-clockwise about the centre
    Color color;         // tint of a sprite, colour of text or fill; alpha included
    bool clipped = false;
    Rect clip;
    // Sprite
    std::string image;
    Border border;  // nine-slice borders in canvas units of the drawn sprite; zero for a plain one
    bool flipX = false;
    // Text: one laid-out line, `size.y` is the font size
    std::string text;
    Font font = Font::Body;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace engine
