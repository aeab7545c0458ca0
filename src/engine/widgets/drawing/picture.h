#pragma once
/// A whole picture by name, such as a background or a downloaded photo. In cover mode it fills the window's view
/// of the canvas, keeping its proportions and cutting what overhangs.
#include <string>

#include "engine/drawable.h"

namespace engine {

class Picture : public Drawable {
  public:
    Picture() = default;
    explicit Picture(std::string pictureName, bool coverView = false)
        : name(std::move(pictureName)), cover(coverView) {}

    std::string name;
    /// In local units; zero takes the picture's own size.
    Vec2 size;
    Color color = WHITE;
    bool cover = false;

    /// The drawn size in local units.
    Vec2 DrawnSize() const;
    void Draw(DrawList& list, const DrawContext& context) const override;
};

}  // namespace engine
