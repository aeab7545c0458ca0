#pragma once
/// A level's decorative animations: each item an animated object of the scene and where it stands, and a set of
/// them for one background. Copying a set copies its items, which keep pointing at the same scene objects.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace core {

struct ItemAnimation {
    /// Shared with the scene, not owned.
    engine::Ref<engine::Object> animation;
    engine::Vec3 positionAnimation;
};

struct Animations {
    std::string background;
    std::vector<ItemAnimation> items;
};

}  // namespace core
