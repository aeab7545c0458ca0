/*
 * Compares the area's rectangle with that of each enabled trigger body once a frame and reports
 * the bodies that were inside on the last pass and are not now. The set in inside_ is the only
 * memory between frames; it is rebuilt on every pass and emptied when the area is disabled.
 */
#include "engine/widgets/layout/trigger_area.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/layout/trigger_body.h"

namespace engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Touching edges count as overlap, and so a body of zero size works as a point.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// An object's rectangle on the canvas, without its rotation: a turned body keeps its width and height, where two
/// turned corners would make it thinner, down to a line at 45 degrees.
Rect OnCanvas(const Object& object, Vec2 centre, Vec2 size) {
    const Vec3 origin = object.position();
    const Vec3 scale = object.lossyScale();
    const Vec2 a{origin.x + (centre.x - size.x * 0.5f) * scale.x, origin.y + (centre.y - size.y * 0.5f) * scale.y};
    const Vec2 b{origin.x + (centre.x + size.x * 0.5f) * scale.x, origin.y + (centre.y + size.y * 0.5f) * scale.y};
    // A negative scale swaps the corners; the minimum and the absolute difference still give a
    // rectangle with its lower corner first and no negative side.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void TriggerArea::LateUpdate() {
    const Rect area = OnCanvas(object(), centre, size);
    std::vector<std::weak_ptr<Object>> now;
    // Strong references keep the departed objects in memory until the listeners have run.
    std::vector<std::shared_ptr<Object>> left;
    auto wasInside = [this](const Object& body) {
        return std::any_of(inside_.begin(), inside_.end(), [&](const auto& w) { return w.lock().get() == &body; });
    };
    for (TriggerBody* body : scene().FindAllOfType<TriggerBody>()) {
        // A body disabled while inside is in neither list, so it is forgotten without a report.
        if (!body->enabled()) continue;
        Object& at = body->object();
        if (Overlap(area, OnCanvas(at, {}, body->size)))
            now.push_back(at.weak_from_this());
        else if (wasInside(at))
            left.push_back(at.SharedFromThis());
    }
    // The new set is stored before any listener runs, so a listener that disables this area leaves
    // it empty.
    inside_ = std::move(now);
    // Listeners are called from a copy, so one may add or remove entries in onExit during the
    // loop.
    const auto listeners = onExit;
    for (const auto& gone : left)
        for (const auto& listener : listeners)
            if (listener && !gone->IsGone()) scene().Guard("a trigger's exit", [&] { listener(*gone); });
}

}  // namespace engine
