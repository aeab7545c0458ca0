// Lookups, taps and the draw list of the scene.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/draw_walk.h"
#include "engine/drawable.h"
#include "engine/log.h"
#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/static_reset.h"
#include "engine/tap_area.h"

namespace engine {
namespace {

using Order = DrawWalk::Order;
using Placement = DrawWalk::Placement;

struct Visit {
    Object* object;
    Order order;
    bool clipped;
    Rect clip;
    float alpha;
    Placement place;
};

/// The child's placement from its parent's, by the same arithmetic as Object's own, in the same order, so that
/// the walk carries each object's place down the tree instead of climbing to the root for every object.
Placement Place(const Object& object, const Placement* parent) {
    if (!parent) return {object.localPosition(), object.localScale(), object.localRotation()};
    const Vec3 local = object.localPosition(), ownScale = object.localScale();
    const Vec2 turned = Rotate({local.x * parent->scale.x, local.y * parent->scale.y}, parent->rotation);
    return {
        {parent->position.x + turned.x, parent->position.y + turned.y, parent->position.z + local.z * parent->scale.z},
        {parent->scale.x * ownScale.x, parent->scale.y * ownScale.y, parent->scale.z * ownScale.z},
        parent->rotation + object.localRotation()};
}

const Panel* PanelOf(const Object& object) {
    for (const auto& component : object.components())
        if (const Panel* panel = component->AsPanel(); panel && !component->IsGone()) return panel;
    return nullptr;
}

/// Narrows what is drawn below a clipping panel's object to the panel's rectangle.
void Clip(const Object& object, const Panel& panel, bool& clipped, Rect& area) {
    const Rect& r = panel.clipRect;
    const Vec2 a = object.ToWorld({r.x, r.y});
    const Vec2 b = object.ToWorld({r.x + r.width, r.y + r.height});
    const Rect own{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    area = clipped ? area.Intersect(own) : own;
    clipped = true;
}

/// The drawables of an object, the gone left out.
void DrawablesOf(const Object& object, std::vector<const Drawable*>& out) {
    for (const auto& component : object.components())
        if (const Drawable* drawable = component->AsDrawable(); drawable && !component->IsGone())
            out.push_back(drawable);
}

/// Walks the active tree in pre-order, tracking the panel, clip and placement of each object.
void Walk(const std::vector<std::shared_ptr<Object>>& level, const Placement* parent, Order panel, bool clipped,
          Rect clip, float alpha, int& counter, int& panelCounter, std::vector<Visit>& out) {
    for (const auto& child : level) {
        Object& object = *child;
        if (!object.activeInHierarchy() || object.IsGone()) continue;
        Order here = panel;
        bool isClipped = clipped;
        Rect area = clip;
        if (const Panel* p = PanelOf(object); p && p->isActiveAndEnabled()) {
            here.panelDepth = p->panelDepth;
            here.panelIndex = ++panelCounter;
            if (p->clip) Clip(object, *p, isClipped, area);
        }
        const float worldAlpha = alpha * object.alpha();
        here.depth = object.depth();
        here.index = ++counter;
        out.push_back({&object, here, isClipped, area, worldAlpha, Place(object, parent)});
        const Placement place = out.back().place;
        Walk(object.children(), &place, here, isClipped, area, worldAlpha, counter, panelCounter, out);
    }
}

/// The places in the walk of its visits in drawing order. Every visit's order ends in its own place in the walk, so
/// no two are equal and a plain sort gives the stable order; the small keys are sorted, not the visits. The order
/// follows from the keys alone, and from frame to frame the tree mostly keeps its shape: keys the same as the last
/// walk's, in any scene of this thread, give its order again without sorting.
const std::vector<std::uint32_t>& DrawingOrder(const std::vector<Visit>& visits) {
    thread_local std::vector<Order> lastKeys;
    thread_local std::vector<std::uint32_t> lastOrder;
    if (std::equal(lastKeys.begin(), lastKeys.end(), visits.begin(), visits.end(),
                   [](const Order& key, const Visit& visit) { return key == visit.order; }))
        return lastOrder;
    std::vector<std::pair<Order, std::uint32_t>> keys;
    std::vector<Order> walked;
    keys.reserve(visits.size());
    walked.reserve(visits.size());
    for (std::size_t i = 0; i < visits.size(); ++i) {
        keys.emplace_back(visits[i].order, static_cast<std::uint32_t>(i));
        walked.push_back(visits[i].order);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const auto& key : keys)
        order.push_back(key.second);
    // Both are kept together, so that a failed allocation cannot leave keys beside another walk's order.
    lastKeys.swap(walked);
    lastOrder.swap(order);
    return lastOrder;
}

std::vector<Visit> Ordered(const std::vector<std::shared_ptr<Object>>& roots) {
    std::vector<Visit> visits;
    int counter = 0, panelCounter = 0;
    Walk(roots, nullptr, {0, 0, 0, 0}, false, {}, 1, counter, panelCounter, visits);
    std::vector<Visit> sorted;
    sorted.reserve(visits.size());
    for (const std::uint32_t at : DrawingOrder(visits))
        sorted.push_back(visits[at]);
    return sorted;
}

}  // namespace

bool Scene::MatchesPath(const Object& object, std::string_view path) const {
    const bool anchored = path.starts_with('/');
    if (anchored) path.remove_prefix(1);
    const Object* at = &object;
    while (true) {
        const auto slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->name() != last) return false;
        if (slash == std::string_view::npos) return !anchored || at->parent() == nullptr;
        path = path.substr(0, slash);
        at = at->parent();
    }
}

Object* Scene::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.rfind('/');
    const std::string name(slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1));
    auto found = byName_.find(name);
    if (found == byName_.end()) return nullptr;
    for (Object* object : found->second)
        if (object->activeInHierarchy() && !object->IsGone() &&
            (slash == std::string_view::npos || MatchesPath(*object, nameOrPath)))
            return object;
    return nullptr;
}

std::vector<Object*> Scene::FindAll(std::string_view name) const {
    std::vector<Object*> all;
    auto found = byName_.find(std::string(name));
    if (found == byName_.end()) return all;
    for (Object* object : found->second)
        if (object->activeInHierarchy() && !object->IsGone()) all.push_back(object);
    return all;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> all;
    auto found = byTag_.find(std::string(tag));
    if (found == byTag_.end()) return all;
    for (Object* object : found->second)
        if (object->activeInHierarchy() && !object->IsGone()) all.push_back(object);
    return all;
}

TapArea* Scene::HitTest(Vec2 at) const {
    const auto visits = Ordered(roots_);
    for (auto it = visits.rbegin(); it != visits.rend(); ++it) {
        if (it->alpha <= 0 || (it->clipped && !it->clip.Contains(at))) continue;
        for (TapArea* area : it->object->GetAll<TapArea>()) {
            if (!area->isActiveAndEnabled()) continue;
            const Vec2 local = it->object->ToLocal(at);
            if (Rect::Around(area->centre, area->size).Contains(local)) return area;
        }
    }
    return nullptr;
}

void Scene::PointerDown(Vec2 at) {
    pointerEvents_.push_back({PointerEvent::Kind::Down, at});
}
void Scene::PointerMove(Vec2 at) {
    pointerEvents_.push_back({PointerEvent::Kind::Move, at});
}
void Scene::PointerUp(Vec2 at) {
    pointerEvents_.push_back({PointerEvent::Kind::Up, at});
}
void Scene::Wheel(Vec2 at, float delta) {
    pointerEvents_.push_back({PointerEvent::Kind::Wheel, at, delta});
}

void Scene::HandlePointer(const PointerEvent& event) {
    auto send = [this](Component* area, const char* what, const std::function<void(Component&)>& call) {
        if (!area) return;
        // Every component of the tapped object hears the tap; each decides whether it acts on it.
        auto components = area->object().components();
        for (const auto& component : components)
            if (!component->IsGone() && component->enabled()) Guard(what, [&] { call(*component); });
    };
    switch (event.kind) {
        case PointerEvent::Kind::Down: {
            TapArea* area = HitTest(event.at);
            pressedArea_ = area ? area->weak_from_this() : std::weak_ptr<Component>();
            lastPointer_ = event.at;
            send(area, "OnPress", [](Component& c) { c.OnPress(true); });
            break;
        }
        case PointerEvent::Kind::Move: {
            auto pressed = pressedArea_.lock();
            const Vec2 delta = event.at - lastPointer_;
            lastPointer_ = event.at;
            if (pressed && !pressed->IsGone())
                send(pressed.get(), "OnDrag", [delta](Component& c) { c.OnDrag(delta); });
            break;
        }
        case PointerEvent::Kind::Up: {
            auto pressed = pressedArea_.lock();
            pressedArea_.reset();
            if (!pressed || pressed->IsGone()) break;
            send(pressed.get(), "OnPress", [](Component& c) { c.OnPress(false); });
            if (HitTest(event.at) == pressed.get() && pressed->isActiveAndEnabled())
                send(pressed.get(), "OnClick", [](Component& c) { c.OnClick(); });
            break;
        }
        case PointerEvent::Kind::Wheel: {
            TapArea* area = HitTest(event.at);
            const float delta = event.delta;
            send(area, "OnScroll", [delta](Component& c) { c.OnScroll(delta); });
            break;
        }
    }
}

void Scene::SetDrawing(bool drawing) {
    if (drawing == drawing_) return;
    drawing_ = drawing;
    // The last list stays what a change is told from, as it is the last that could have been painted.
    drawList_.clear();
    drawChanged_ = false;
}

void Scene::BuildDrawList() {
    if (!drawing_) return;
    drawList_.clear();
    drawWalk_->List(*this, roots_, shape_, drawList_);
    drawChanged_ = drawList_ != lastDrawList_;
    if (drawChanged_) lastDrawList_ = drawList_;
}

void DrawWalk::Find(const std::vector<std::shared_ptr<Object>>& roots) {
    entries_.clear();
    drawables_.clear();
    int counter = 0, panelCounter = 0;
    Find(roots, -1, counter, panelCounter);
}

void DrawWalk::Find(const std::vector<std::shared_ptr<Object>>& level, std::int32_t parent, int& counter,
                    int& panelCounter) {
    // The same walk as the hit test's, in the same order, counting the objects and the panels alike.
    for (const auto& child : level) {
        Object& object = *child;
        if (!object.activeInHierarchy() || object.IsGone()) continue;
        Entry entry{&object, parent, nullptr, 0, 0, static_cast<std::uint32_t>(drawables_.size()), 0};
        if (const Panel* p = PanelOf(object); p && p->isActiveAndEnabled()) {
            entry.panel = p;
            entry.panelIndex = ++panelCounter;
        }
        entry.index = ++counter;
        DrawablesOf(object, drawables_);
        entry.drawableCount = static_cast<std::uint32_t>(drawables_.size()) - entry.firstDrawable;
        const auto at = static_cast<std::int32_t>(entries_.size());
        entries_.push_back(entry);
        Find(object.children(), at, counter, panelCounter);
    }
}

const std::vector<std::uint32_t>& DrawWalk::Sorted() {
    // Every order ends in the object's own place in the walk, so no two are equal and a plain sort gives the stable
    // order; and the order follows from the keys alone, so keys the same as the last walk's give its order again.
    if (std::equal(lastKeys_.begin(), lastKeys_.end(), states_.begin(), states_.end(),
                   [](const Order& key, const State& state) { return key == state.order; }))
        return order_;
    std::vector<std::pair<Order, std::uint32_t>> keys;
    std::vector<Order> walked;
    keys.reserve(states_.size());
    walked.reserve(states_.size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        keys.emplace_back(states_[i].order, static_cast<std::uint32_t>(i));
        walked.push_back(states_[i].order);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const auto& key : keys)
        order.push_back(key.second);
    // Both are kept together, so that a failed allocation cannot leave keys beside another walk's order.
    lastKeys_.swap(walked);
    order_.swap(order);
    return order_;
}

void DrawWalk::List(Scene& scene, const std::vector<std::shared_ptr<Object>>& roots, const std::uint64_t& shape,
                    DrawList& list) {
    if (shape_ != shape) {
        // Marked first, so that a failure part way leaves nothing that claims to be the tree's.
        shape_ = ~std::uint64_t{0};
        Find(roots);
        shape_ = shape;
    }
    // Parents come before their children in the walk, so each object's state follows from its parent's, by the same
    // arithmetic as the walk of the hit test.
    states_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const Object& object = *entry.object;
        const State* parent = entry.parent < 0 ? nullptr : &states_[static_cast<std::size_t>(entry.parent)];
        State& state = states_[i];
        state.order = parent ? parent->order : Order{0, 0, 0, 0};
        state.clipped = parent ? parent->clipped : false;
        state.clip = parent ? parent->clip : Rect{};
        if (entry.panel) {
            state.order.panelDepth = entry.panel->panelDepth;
            state.order.panelIndex = entry.panelIndex;
            if (entry.panel->clip) Clip(object, *entry.panel, state.clipped, state.clip);
        }
        state.alpha = (parent ? parent->alpha : 1) * object.alpha();
        state.order.depth = object.depth();
        state.order.index = entry.index;
        state.place = Place(object, parent ? &parent->place : nullptr);
    }
    for (const std::uint32_t at : Sorted()) {
        const State& state = states_[at];
        if (state.alpha <= 0) continue;
        const Entry& entry = entries_[at];
        // A Draw that changed the shape may have added a drawable to an object still to be drawn: from then on each
        // object's drawables are found afresh, a copy of the pointers, as a Draw may add a component to its object.
        const Drawable* const* first = drawables_.data() + entry.firstDrawable;
        std::size_t count = entry.drawableCount;
        if (shape != shape_) {
            fresh_.clear();
            DrawablesOf(*entry.object, fresh_);
            first = fresh_.data();
            count = fresh_.size();
        }
        if (count == 0) continue;
        const Placement& place = state.place;
        const DrawContext context{place.position.xy(), {place.scale.x, place.scale.y},
                                  place.rotation,      state.alpha,
                                  state.clipped,       state.clip};
        for (std::size_t i = 0; i < count; ++i) {
            // Found at the shape of now, a drawable is as it was found, on an active object and not gone: only its
            // own switch is asked.
            const Drawable* drawable = first[i];
            if (shape == shape_ ? !drawable->enabled() : !drawable->isActiveAndEnabled()) continue;
            scene.Guard("Draw", [&] { drawable->Draw(list, context); });
        }
    }
}

void Scene::End() {
    if (ended_) return;
    ended_ = true;
    for (const auto& root : std::vector(roots_))
        Teardown(*root);
    roots_.clear();
    routines_.Clear();
    tweens_.Clear();
    invokes_.clear();
    startQueue_.clear();
    destroyQueue_.clear();
    byName_.clear();
    byTag_.clear();
    byType_.clear();
    ++typesListed_;
    Reshaped();
    goneNames_.clear();
    goneTags_.clear();
    goneTypes_.clear();
    StaticReset::RunAll();
}

}  // namespace engine
