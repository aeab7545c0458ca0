/*
 * Keeps an object's place in the tree and works out its canvas transform, alpha and activation
 * from its parents. World values are not cached: each call climbs through the parents, so a moved
 * parent moves its children at once. Changes that the scene must know of, such as names, tags,
 * tree shape and activation, are stored here first and then reported to it. Transform, depth and
 * alpha are only stored, as the drawing walk computes them afresh every frame.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene.h"

namespace engine {
Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetName(std::string name) {
    if (name == name_) return;
    // The new name is in place before the scene hears of it, and the old one is passed along
    // because the object no longer holds it.
    std::string old = std::exchange(name_, std::move(name));
    scene_->Rename(*this, old);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    scene_->Retag(*this, old);
}

Object& Object::AddChild(std::string name) {
    return scene_->Create(std::move(name), this);
}

Object* Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Siblings may share a name, so a failed search goes on to the next match: "Panel/Title" finds
    // the Title of a second Panel when the first has none.
    for (const auto& child : children_) {
        if (child->gone_ || child->name_ != first) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = parent_; at; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    // Roots keep their order; only a child can be moved among its siblings.
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // This copy keeps the object alive while the parent's list lets go of it.
    auto self = *at;
    siblings.erase(at);
    // The index counts after removal: in A, B, C, moving A to 1 gives B, A, C. An index past the
    // end puts it last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    scene_->Reshaped();
}

void Object::SetParent(Object* parent, bool keepWorldTransform) {
    // Moving under itself or a descendant would make a loop, and the climbs through parent_ would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values are read while the old parent is still in place, since they are computed
    // through parent_.
    const Vec3 worldPosition = position();
    const Vec3 worldScale = lossyScale();
    const float worldRotation = rotation();
    // Holds the object between its removal from one list and its entry in the other, when no list
    // owns it.
    auto self = shared_from_this();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    std::erase_if(from, [this](const auto& c) { return c.get() == this; });
    parent_ = parent;
    (parent ? parent->children_ : scene_->roots_).push_back(self);
    scene_->Reshaped();
    if (keepWorldTransform) {
        // Local values are worked back from the world ones: a world scale of 2 under a parent
        // scale of 4 becomes 0.5. A parent scale of zero cannot be undone and gives 0.
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
        scale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                  divide(worldScale.z, parentScale.z)};
        rotation_ = worldRotation - (parent ? parent->rotation() : 0);
        SetPosition(worldPosition);
    }
    // Taken out from under a parent that is being destroyed, the object lives on; what was itself destroyed
    // still goes at the end of the frame.
    if (destroying_ && !queuedForDestruction_ && !(parent && parent->destroying_)) {
        std::vector<Object*> stack{this};
        while (!stack.empty()) {
            Object* at = stack.back();
            stack.pop_back();
            // A descendant destroyed in its own right stays marked, together with everything below
            // it.
            if (at->queuedForDestruction_) continue;
            at->destroying_ = false;
            for (const auto& child : at->children_)
                stack.push_back(child.get());
        }
    }
    // Comes after the marks are cleared, as CollectActivation counts a marked object as inactive.
    scene_->ApplyActivation(*this);
}

void Object::SetActive(bool active) {
    if (active == activeSelf_ || destroying_) return;
    activeSelf_ = active;
    scene_->ApplyActivation(*this);
}

void Object::Destroy() {
    scene_->QueueDestroy(*this);
}

void Object::SetLocalPosition(Vec3 position) {
    position_ = position;
}
void Object::SetLocalScale(Vec3 scale) {
    scale_ = scale;
}
void Object::SetLocalRotation(float degrees) {
    rotation_ = degrees;
}

// Scales by the parent, then turns, then shifts. With the parent at (100, 0), scale 2 and rotation
// 90, a local (10, 0) becomes (20, 0), then (0, 20), and ends at (100, 20).
Vec3 Object::position() const {
    if (!parent_) return position_;
    const Vec3 parentScale = parent_->lossyScale();
    const Vec2 turned = Rotate({position_.x * parentScale.x, position_.y * parentScale.y}, parent_->rotation());
    const Vec3 origin = parent_->position();
    return {origin.x + turned.x, origin.y + turned.y, origin.z + position_.z * parentScale.z};
}

void Object::SetPosition(Vec3 world) {
    if (!parent_) {
        position_ = world;
        return;
    }
    const Vec2 local = parent_->ToLocal(world.xy());
    const float parentZ = parent_->lossyScale().z;
    position_ = {local.x, local.y, parentZ == 0 ? 0 : (world.z - parent_->position().z) / parentZ};
}

// Scales multiply axis by axis and leave rotation out, so a turned child of an unevenly scaled
// parent is not skewed.
Vec3 Object::lossyScale() const {
    if (!parent_) return scale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * scale_.x, p.y * scale_.y, p.z * scale_.z};
}

float Object::rotation() const {
    return parent_ ? parent_->rotation() + rotation_ : rotation_;
}

Vec2 Object::ToWorld(Vec2 local) const {
    const Vec3 s = lossyScale();
    const Vec2 turned = Rotate({local.x * s.x, local.y * s.y}, rotation());
    const Vec3 origin = position();
    return {origin.x + turned.x, origin.y + turned.y};
}

// Undoes ToWorld in reverse order: shift, turn back, divide. An axis with zero scale gives 0
// instead of a division by zero.
Vec2 Object::ToLocal(Vec2 world) const {
    const Vec3 origin = position();
    const Vec2 turned = Rotate({world.x - origin.x, world.y - origin.y}, -rotation());
    const Vec3 s = lossyScale();
    return {s.x == 0 ? 0 : turned.x / s.x, s.y == 0 ? 0 : turned.y / s.y};
}

void Object::SetDepth(int depth) {
    depth_ = depth;
}
void Object::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

float Object::WorldAlpha() const {
    return parent_ ? parent_->WorldAlpha() * alpha_ : alpha_;
}

void Object::Attach(std::shared_ptr<Component> component) {
    // The owner is set before registration, so the scene receives a component that already knows
    // its object.
    component->object_ = this;
    components_.push_back(component);
    scene_->RegisterComponent(*component);
}

// `becameActive` is the parent's state. Parents are listed before their children, and the descent
// stops at an object whose state stays the same, because nothing below it can change through it:
// turning on a parent leaves a switched-off child and its subtree out of `changed`.
void Object::CollectActivation(bool becameActive, std::vector<Object*>& changed) {
    const bool now = becameActive && activeSelf_ && !destroying_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (const auto& child : children_)
        child->CollectActivation(now, changed);
}

}  // namespace engine
