#pragma once
/// An object of the scene: a name, a place in the tree, a transform, a switch, and the components that give it
/// behaviour. Objects are owned by their parent (roots by the scene); everything else holds a Ref.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Component;
class Scene;

class Object : public std::enable_shared_from_this<Object> {
  public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name);
    /// "Root/Child/Grandchild".
    std::string Path() const;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);

    // The tree.
    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    /// Creates an inactive-or-active child as the parent's state says; the new object's own switch is on.
    Object& AddChild(std::string name);
    /// A descendant by relative path ("Panel/Title"), active or not.
    Object* FindChild(std::string_view path) const;
    /// Moves the object under another parent (nullptr: to the roots). By default it keeps its place on screen.
    void SetParent(Object* parent, bool keepWorldTransform = true);
    bool IsChildOf(const Object& ancestor) const;
    /// Position among the parent's children, which decides drawing order between equal depths.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The switch.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Destruction takes effect at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    bool IsGone() const { return gone_; }

    // The transform, relative to the parent.
    Vec3 localPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }
    /// Degrees, counter-clockwise.
    float localRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;
    /// A local point of this object in canvas coordinates.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;

    // Look: drawing depth within the panel, and an alpha that multiplies down the tree.
    int depth() const { return depth_; }
    void SetDepth(int depth);
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    float WorldAlpha() const;

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    /// The first component of type T here or below, depth first; inactive objects only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    std::shared_ptr<Object> SharedFromThis() { return shared_from_this(); }
    Ref<Object> ref() { return Ref<Object>(shared_from_this()); }

  private:
    friend class Scene;
    friend class Component;

    void Attach(std::shared_ptr<Component> component);
    void RefreshActive();
    void CollectActivation(bool becameActive, std::vector<Object*>& changed);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found, bool firstOnly) const;

    Scene* scene_;
    std::string name_, tag_;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 position_{}, scale_{1, 1, 1};
    float rotation_ = 0;
    int depth_ = 0;
    float alpha_ = 1;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool queuedForDestruction_ = false;  // Destroy was called on this object itself, not only on a parent
    bool gone_ = false;
};

}  // namespace engine

#include "engine/component.h"

namespace engine {

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component& base = added;
    base.updates_ = Component::HasOwnUpdate<T>();
    base.lateUpdates_ = Component::HasOwnLateUpdate<T>();
    Attach(std::move(component));
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->IsGone()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsGone()) found.push_back(match);
    return found;
}

template <class T>
void Object::CollectInChildren(bool includeInactive, std::vector<T*>& found, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* match : GetAll<T>()) {
        found.push_back(match);
        if (firstOnly) return;
    }
    for (const auto& child : children_) {
        child->CollectInChildren(includeInactive, found, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found, false);
    return found;
}

template <class T>
T* Object::GetInParent() const {
    for (const Object* at = this; at; at = at->parent_)
        if (T* found = at->Get<T>()) return found;
    return nullptr;
}

}  // namespace engine
