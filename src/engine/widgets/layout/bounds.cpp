/*
 * Measures how much space an object and its active descendants take up. LocalBounds joins the
 * object's own widgets with its children's boxes, and BoundsInParent calls it for a child and
 * converts the result to the parent's units, so the two recurse down the tree. An empty optional
 * means there was nothing to measure, which differs from a box of size zero.
 */
#include "engine/widgets/layout/bounds.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"

namespace engine {
namespace {

Rect Union(const std::optional<Rect>& a, const Rect& b) {
    // The first box is taken as it is; starting from a zero box would always pull the origin in.
    if (!a) return b;
    const float left = std::min(a->x, b.x), bottom = std::min(a->y, b.y);
    const float right = std::max(a->x + a->width, b.x + b.width), top = std::max(a->y + a->height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

std::optional<Rect> OwnWidget(const Component& component) {
    // A disabled component takes up no space.
    if (!component.enabled()) return std::nullopt;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&component)) return Rect::Around({}, sprite->DrawnSize());
    if (const auto* picture = dynamic_cast<const Picture*>(&component)) return Rect::Around({}, picture->DrawnSize());
    if (const auto* label = dynamic_cast<const Label*>(&component)) return label->Bounds();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&component)) return Rect::Around({}, bar->size);
    if (const auto* area = dynamic_cast<const TapArea*>(&component)) return Rect::Around(area->centre, area->size);
    return std::nullopt;
}

}  // namespace

std::optional<Rect> LocalBounds(const Object& object) {
    std::optional<Rect> bounds;
    for (const auto& component : object.components())
        if (auto own = OwnWidget(*component)) bounds = Union(bounds, *own);
    for (Object* child : ActiveChildren(object))
        if (auto inner = BoundsInParent(*child)) bounds = Union(bounds, *inner);
    return bounds;
}

std::optional<Rect> BoundsInParent(const Object& object) {
    const auto bounds = LocalBounds(object);
    if (!bounds) return std::nullopt;
    const Vec3 at = object.localPosition(), scale = object.localScale();
    // Two opposite corners are converted and then sorted, because a negative scale swaps them.
    // With x 0, width 10, scale -2 and position 5, they land on 5 and -15, giving x -15 and width
    // 20. Only position and scale enter, not rotation.
    const Vec2 a{at.x + bounds->x * scale.x, at.y + bounds->y * scale.y};
    const Vec2 b{at.x + (bounds->x + bounds->width) * scale.x, at.y + (bounds->y + bounds->height) * scale.y};
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::vector<Object*> ActiveChildren(const Object& object) {
    std::vector<Object*> active;
    // Children being destroyed are skipped while still listed, so they stop counting at once. The
    // pointers returned are not owning.
    for (const auto& child : object.children())
        if (child->activeSelf() && !child->IsDestroying() && !child->IsGone()) active.push_back(child.get());
    return active;
}

}  // namespace engine
