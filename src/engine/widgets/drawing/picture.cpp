#include "engine/widgets/drawing/picture.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

Vec2 Picture::DrawnSize() const {
    Vec2 own = size;
    if (own.x == 0 && own.y == 0) {
        const auto info = scene().assets().Sprite(name);
        if (!info) return {};
        own = info->size;
    }
    if (!cover || own.x <= 0 || own.y <= 0) return own;
    // The view is in canvas units; the object's own scale is undone so that it covers whatever it is under.
    const Rect view = scene().view();
    const Vec3 scale = object().lossyScale();
    const float sx = scale.x == 0 ? 0 : view.width / std::abs(scale.x);
    const float sy = scale.y == 0 ? 0 : view.height / std::abs(scale.y);
    const float k = std::max(sx / own.x, sy / own.y);
    return own * k;
}

void Picture::Draw(DrawList& list, const DrawContext& context) const {
    if (name.empty()) return;
    const Vec2 drawn = DrawnSize();
    if (drawn.x <= 0 || drawn.y <= 0) return;
    list.push_back(SpriteCommand(context, name, {}, drawn, color));
}

}  // namespace engine
