#pragma once
/// A component that draws: the scene calls Draw in drawing order with the object's place on the canvas.
#include "engine/component.h"
#include "engine/draw_list.h"

namespace engine {

struct DrawContext {
    Vec2 position;     // the object's origin on the canvas
    Vec2 scale{1, 1};  // the object's scale on the canvas
    float rotation = 0;
    float alpha = 1;  // the object's alpha times its parents'
    bool clipped = false;
    Rect clip;
};

class Drawable : public Component {
  public:
    virtual void Draw(DrawList& list, const DrawContext& context) const = 0;
    const Drawable* AsDrawable() const override { return this; }
};

}  // namespace engine
