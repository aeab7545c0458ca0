#pragma once
/// How much room an object's widgets take: its sprites, labels, bars and tap areas and those of its active
/// children, in the object's own units. Layouts and scroll views measure their contents with it; rotation is
/// not taken into account.
#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine {

class Object;

std::optional<Rect> LocalBounds(const Object& object);
/// The same rectangle in the units of the object's parent.
std::optional<Rect> BoundsInParent(const Object& object);
/// The children that a layout places: the active ones, in order.
std::vector<Object*> ActiveChildren(const Object& object);

}  // namespace engine
