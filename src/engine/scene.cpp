#include "engine/scene.h"

#include <algorithm>

#include "engine/draw_walk.h"
#include "engine/drawable.h"
#include "engine/log.h"
#include "engine/panel.h"
#include "engine/static_reset.h"
#include "engine/tap_area.h"

namespace engine {
namespace {

/// Takes one entry out of a list in which it stands at most once, keeping the others' order.
template <class T>
void EraseOnce(std::vector<T*>& list, const T* entry) {
    if (const auto at = std::find(list.begin(), list.end(), entry); at != list.end()) list.erase(at);
}

template <class Map>
void Unindex(Map& index, const std::string& key, const Object* object) {
    auto found = index.find(key);
    if (found == index.end()) return;
    EraseOnce(found->second, object);
    if (found->second.empty()) index.erase(found);
}

/// Drops what is gone from the lists of the given keys, keeping the others' order: one pass over each list for
/// all that went from it, where taking them out one by one moved the rest of a long list for each.
template <class Map, class Keys>
void DropGone(Map& index, Keys& keys, bool dropEmpty) {
    for (const auto& key : keys) {
        auto found = index.find(key);
        if (found == index.end()) continue;
        std::erase_if(found->second, [](const auto* entry) { return entry->IsGone(); });
        if (dropEmpty && found->second.empty()) index.erase(found);
    }
    keys.clear();
}

}  // namespace

Scene::Scene(const Assets& assets) : assets_(assets), drawWalk_(std::make_unique<DrawWalk>()) {}

Scene::~Scene() {
    End();
}

void Scene::ReportFailure(const char* what, const char* error) {
    Log::Write(LogType::Exception, fmt::format("{}: {}", what, error ? error : "unknown error"));
}

Object& Scene::Create(std::string name, Object* parent) {
    auto object = std::make_shared<Object>(*this, std::move(name));
    Object& created = *object;
    created.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    Reshaped();
    Register(created);
    ApplyActivation(created);
    return created;
}

Object& Scene::Instantiate(const Template& from, Object* parent) {
    Object& root = Create(from.name + "(Clone)", parent);
    root.SetActive(false);
    if (from.build) from.build(root);
    return root;
}

void Scene::Register(Object& object) {
    byName_[object.name()].push_back(&object);
}

void Scene::Unregister(Object& object) {
    goneNames_.insert(object.name());
    if (!object.tag().empty()) goneTags_.insert(object.tag());
    for (const auto& component : object.components()) {
        const Component& registered = *component;
        goneTypes_.insert(std::type_index(typeid(registered)));
    }
}

void Scene::DropUnregistered() {
    DropGone(byName_, goneNames_, true);
    DropGone(byTag_, goneTags_, true);
    DropGone(byType_, goneTypes_, false);
}

void Scene::Rename(Object& object, const std::string& from) {
    Unindex(byName_, from, &object);
    // What is gone is found by no name, and is not listed again under a new one.
    if (!object.gone_) byName_[object.name()].push_back(&object);
}

void Scene::Retag(Object& object, const std::string& from) {
    if (!from.empty()) Unindex(byTag_, from, &object);
    if (!object.tag().empty() && !object.gone_) byTag_[object.tag()].push_back(&object);
}

void Scene::RegisterComponent(Component& component) {
    Object& object = component.object();
    // A component added to what is gone is found by no type: it goes with its object.
    if (object.gone_) return;
    Reshaped();
    auto [listed, added] = byType_.try_emplace(std::type_index(typeid(component)));
    if (added) ++typesListed_;
    listed->second.push_back(&component);
    if (!object.activeInHierarchy()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        Guard("Awake", [&] { component.Awake(); });
    }
    if (object.activeInHierarchy() && component.enabled_) Enable(component);
}

void Scene::ComponentSwitched(Component& component) {
    Reshaped();
    if (component.isActiveAndEnabled() && !component.enableCalled_)
        Enable(component);
    else if (!component.isActiveAndEnabled() && component.enableCalled_)
        Disable(component);
}

void Scene::Enable(Component& component) {
    component.enableCalled_ = true;
    component.enabledFrame_ = clock_.frame();
    if (!component.started_) startQueue_.push_back(component.weak_from_this());
    Guard("OnEnable", [&] { component.OnEnable(); });
}

void Scene::Disable(Component& component) {
    component.enableCalled_ = false;
    Guard("OnDisable", [&] { component.OnDisable(); });
}

void Scene::ApplyActivation(Object& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    std::vector<Object*> changed;
    object.CollectActivation(parentActive, changed);
    if (changed.empty()) return;
    Reshaped();
    // Every state in the subtree is settled first; then handlers run parents first and may change anything,
    // so each call checks that its object is still in the state it is called for.
    std::vector<std::shared_ptr<Object>> keep;
    for (Object* at : changed)
        keep.push_back(at->shared_from_this());
    for (Object* at : changed) {
        const auto components = at->components_;
        for (const auto& component : components) {
            if (at->activeInHierarchy_) {
                if (component->gone_) continue;
                if (!component->awoken_) {
                    component->awoken_ = true;
                    Guard("Awake", [&] { component->Awake(); });
                }
                if (at->activeInHierarchy_ && component->enabled_ && !component->enableCalled_) Enable(*component);
            } else {
                routines_.StopAll(*component);
                if (component->enableCalled_) Disable(*component);
            }
        }
    }
}

void Scene::QueueDestroy(Object& object) {
    if (object.queuedForDestruction_ || object.gone_) return;
    object.queuedForDestruction_ = true;
    destroyQueue_.push_back(object.weak_from_this());
    if (object.destroying_) return;  // already going with a parent
    Reshaped();
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        at->destroying_ = true;
        for (const auto& component : at->components_) {
            routines_.StopAll(*component);
            CancelInvokes(*component);
        }
        for (const auto& child : at->children_)
            stack.push_back(child.get());
    }
}

void Scene::Teardown(Object& object) {
    Reshaped();
    // Parents first, like activation; the whole subtree is marked gone before it is released.
    for (const auto& component : object.components_) {
        if (component->gone_) continue;
        routines_.StopAll(*component);
        if (component->enableCalled_) Disable(*component);
        if (component->awoken_) Guard("OnDestroy", [&] { component->OnDestroy(); });
        component->gone_ = true;
    }
    object.activeInHierarchy_ = false;
    object.gone_ = true;
    tweens_.StopAll(object);
    for (const auto& child : std::vector(object.children_))
        Teardown(*child);
    Unregister(object);
}

void Scene::CarryOutDestructions() {
    while (!destroyQueue_.empty()) {
        auto queue = std::exchange(destroyQueue_, {});
        // What goes is kept until the lookups have dropped it: until then they pass over it as gone.
        std::vector<std::shared_ptr<Object>> released;
        for (const auto& weak : queue) {
            auto object = weak.lock();
            if (!object || object->gone_) continue;
            Teardown(*object);
            auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
            std::erase(siblings, object);
            Reshaped();
            released.push_back(std::move(object));
        }
        DropUnregistered();
    }
}

void Scene::AddInvoke(Component& owner, std::function<void()> action, double seconds) {
    invokes_.push_back({owner.weak_from_this(), clock_.time() + seconds, invokeOrder_++, std::move(action)});
}

void Scene::CancelInvokes(const Component& owner) {
    std::erase_if(invokes_, [&](const Invocation& i) { return i.owner.lock().get() == &owner; });
}

void Scene::RunInvokes() {
    std::vector<Invocation> due;
    std::erase_if(invokes_, [&](Invocation& i) {
        if (i.due > clock_.time()) return false;
        due.push_back(std::move(i));
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const Invocation& a, const Invocation& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const auto& invocation : due) {
        auto owner = invocation.owner.lock();
        if (owner && !owner->gone_ && !owner->object().IsDestroying()) Guard("a delayed call", invocation.action);
    }
}

void Scene::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<std::shared_ptr<Component>> due;
    for (const auto& weak : std::exchange(startQueue_, {})) {
        auto component = weak.lock();
        // One that is not active and enabled now is queued again by Enable when it next is, so it waits nowhere.
        if (!component || component->started_ || component->gone_ || !component->isActiveAndEnabled() ||
            component->object().IsDestroying())
            continue;
        due.push_back(std::move(component));
    }
    if (due.empty()) return;
    // Parents first: by the place of each object in the tree, then by the order of components on it. An
    // object's place is the list of its and its ancestors' places among their siblings, from the root down;
    // pre-order is the order of those lists, so only the objects that start are placed, not the whole tree.
    std::unordered_map<const Object*, std::vector<std::size_t>> place;
    for (const auto& component : due) {
        const Object* object = &component->object();
        auto [at, added] = place.try_emplace(object);
        if (!added) continue;
        std::vector<std::size_t>& path = at->second;
        for (const Object* step = object; step; step = step->parent_) {
            const auto& siblings = step->parent_ ? step->parent_->children_ : roots_;
            const auto found =
                std::find_if(siblings.begin(), siblings.end(),
                             [step](const std::shared_ptr<Object>& sibling) { return sibling.get() == step; });
            path.push_back(static_cast<std::size_t>(found - siblings.begin()));
        }
        std::reverse(path.begin(), path.end());
    }
    std::stable_sort(due.begin(), due.end(),
                     [&](const auto& a, const auto& b) { return place[&a->object()] < place[&b->object()]; });
    for (const auto& component : due) {
        if (component->started_ || !component->isActiveAndEnabled() || component->object().IsDestroying()) continue;
        component->started_ = true;
        Reshaped();
        Guard("Start", [&] { component->Start(); });
    }
}

std::uint64_t Scene::ListUpdaters(bool late, std::vector<Component*>& due) {
    std::vector<Object*>& stack = updateStack_;
    std::uint64_t enabled = 0;
    due.clear();
    stack.clear();
    // An inactive object's subtree runs nothing, so the walk does not go into it, nor lists its objects.
    auto descend = [&stack](const std::vector<std::shared_ptr<Object>>& children) {
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Object* child = it->get(); child->activeInHierarchy_ && !child->destroying_) stack.push_back(child);
    };
    descend(roots_);
    while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        // A component that has not started or is switched off cannot update in a round: it starts only at the
        // beginning of a frame, and switching it on in the round enables it in this frame, which the round checks
        // as it calls. One whose type has nothing to run in this round is not called at all.
        for (const auto& component : at->components_)
            if ((late ? component->lateUpdates_ : component->updates_) && component->started_ && component->enabled_) {
                due.push_back(component.get());
                enabled = std::max(enabled, component->enabledFrame_);
            }
        descend(at->children_);
    }
    return enabled;
}

void Scene::RunUpdates(bool late) {
    // The list is what the walk of the active tree would find now: it is kept while nothing it depends on changes,
    // and each such change bumps the shape. Plain pointers do: nothing is freed but in a change of the shape.
    // Nothing is listed again while the round runs: what a round switches on waits for the next frame, and what
    // it switches off is passed over below.
    std::vector<Component*>& due = updaters_[late ? 1 : 0];
    std::uint64_t& listedAt = updatersShape_[late ? 1 : 0];
    std::uint64_t& enabledAt = updatersEnabled_[late ? 1 : 0];
    if (listedAt != shape_) {
        enabledAt = ListUpdaters(late, due);
        listedAt = shape_;
    }
    // While the shape is the one listed at, everything listed is as it was listed: started, switched on, on an
    // active object; and when none of it was enabled in this frame, each may update without being asked again. Once
    // a call changes the shape, the rest of the round asks each.
    const std::uint64_t frame = clock_.frame();
    const bool noneNew = enabledAt < frame;
    for (Component* component : due) {
        // What was enabled in this frame gets its first update in the next one.
        if (!(noneNew && listedAt == shape_) &&
            (!component->isActiveAndEnabled() || !component->started_ || component->enabledFrame_ >= frame))
            continue;
        if (late)
            Guard("LateUpdate", [&] { component->LateUpdate(); });
        else
            Guard("Update", [&] { component->Update(); });
    }
}

void Scene::Frame(double realSeconds) {
    clock_.Advance(realSeconds);
    input_ = std::exchange(nextInput_, {});
    nextInput_.focused = input_.focused;
    RunStarts();
    for (const auto& event : std::exchange(pointerEvents_, {}))
        HandlePointer(event);
    RunUpdates(false);
    routines_.RunFrame();
    RunInvokes();
    tweens_.Advance(clock_.deltaTime(), *this);
    RunUpdates(true);
    BuildDrawList();
    routines_.RunEndOfFrame();
    CarryOutDestructions();
}

}  // namespace engine
