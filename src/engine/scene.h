#pragma once
/// The scene: the tree of objects, the frame loop that drives their components, routines and tweens, the
/// lookups by name, path, tag and type, taps, and the list of what to draw.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/routine_scheduler.h"
#include "engine/template.h"
#include "engine/tweens.h"

namespace engine {

class TapArea;
class Drawable;
class DrawWalk;

/// The canvas is 1152 x 2048 units with the origin in the centre; a wider or taller window shows more.
inline constexpr Vec2 CANVAS_SIZE{1152, 2048};

struct FrameInput {
    bool back = false;  // the back key went down in this frame
    bool focusChanged = false;
    bool focused = true;
};

class Scene {
    friend class Object;

  public:
    explicit Scene(const Assets& assets);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Assets& assets() const { return assets_; }
    Audio& audio() const { return *audio_; }
    void SetAudio(Audio& audio) { audio_ = &audio; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Tweens& tweens() { return tweens_; }
    RoutineScheduler& routines() { return routines_; }

    /// A new object, active unless its parent is not.
    Object& Create(std::string name, Object* parent = nullptr);
    /// A copy of the template under `parent`, inactive, named "<template>(Clone)".
    Object& Instantiate(const Template& from, Object* parent = nullptr);
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

    // Lookups see active objects only.
    /// By name, or by path ("UI Root/Panel/Title"; a leading "/" anchors it at a root).
    Object* Find(std::string_view nameOrPath) const;
    std::vector<Object*> FindAll(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    /// By the component's exact type.
    template <class T>
    T* FindOfType() const;
    template <class T>
    std::vector<T*> FindAllOfType() const;

    // The frame.
    /// Runs one frame of `realSeconds`: starts, taps, updates, routines, delayed calls, tweens, late updates;
    /// then lists what to draw, runs the end-of-frame routines and carries out destructions.
    void Frame(double realSeconds);
    const DrawList& drawList() const { return drawList_; }
    /// True when the last frame drew something other than the frame before.
    bool drawChanged() const { return drawChanged_; }
    /// Whether the frames list what to draw; on unless a run that paints nothing switches it off. While off the
    /// list is empty and nothing counts as changed; switched on again, a frame's list is told from the last listed.
    void SetDrawing(bool drawing);
    bool drawing() const { return drawing_; }
    FrameInput& input() { return nextInput_; }
    const FrameInput& frameInput() const { return input_; }
    bool backPressed() const { return input_.back; }

    // Taps, in canvas coordinates; they are handled at the start of the next frame.
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 at);
    void PointerUp(Vec2 at);
    void Wheel(Vec2 at, float delta);
    /// The topmost tap area under a canvas point, as the next tap would find it.
    TapArea* HitTest(Vec2 at) const;
    /// The canvas rectangle that the window shows.
    Rect view() const { return view_; }
    void SetView(Rect view) { view_ = view; }

    /// Ends the scene: every object is disabled and destroyed and static state is reset.
    void End();

    // For objects and components.
    void Register(Object& object);
    /// Notes what a gone object leaves in the lookups; the end of the frame's destructions drops it from them.
    void Unregister(Object& object);
    void Rename(Object& object, const std::string& from);
    void Retag(Object& object, const std::string& from);
    void RegisterComponent(Component& component);
    void ComponentSwitched(Component& component);
    void ApplyActivation(Object& object);
    void QueueDestroy(Object& object);
    void AddInvoke(Component& owner, std::function<void()> action, double seconds);
    void CancelInvokes(const Component& owner);
    /// Runs `action`; what it throws is logged as an exception and the frame goes on. A template, so that the
    /// handlers called for every component each frame are not wrapped in a std::function first.
    template <class Action>
    void Guard(const char* what, Action&& action);

  private:
    struct Invocation {
        std::weak_ptr<Component> owner;
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Wheel } kind;
        Vec2 at;
        float delta = 0;
    };

    static void ReportFailure(const char* what, const char* error);
    void RunStarts();
    void RunUpdates(bool late);
    /// Lists, in the walk's order, what may update in a round: what has that round, has started and is switched on,
    /// on an active object that is not being destroyed.
    /// Returns the latest frame in which one of them was enabled.
    std::uint64_t ListUpdaters(bool late, std::vector<Component*>& due);
    /// Notes a change to what the frame's walks find: the tree's shape, an object's activity or destruction, or a
    /// component's adding, switching, starting or going.
    void Reshaped() { ++shape_; }
    void RunInvokes();
    void HandlePointer(const PointerEvent& event);
    void BuildDrawList();
    void CarryOutDestructions();
    void DropUnregistered();
    void Enable(Component& component);
    void Disable(Component& component);
    void Teardown(Object& object);
    bool MatchesPath(const Object& object, std::string_view path) const;

    const Assets& assets_;
    SilentAudio silent_;
    Audio* audio_ = &silent_;
    Clock clock_;
    RoutineScheduler routines_{clock_};
    Tweens tweens_;
    std::vector<std::shared_ptr<Object>> roots_;
    std::unordered_map<std::string, std::vector<Object*>> byName_, byTag_;
    std::unordered_map<std::type_index, std::vector<Component*>> byType_;
    /// Counts the types added to byType_ (and its clearing), which alone changes the order it is passed over in.
    std::uint64_t typesListed_ = 0;
    /// The lists that hold what went in this frame's destructions.
    std::unordered_set<std::string> goneNames_, goneTags_;
    std::unordered_set<std::type_index> goneTypes_;
    /// For each role looked up, the lists of byType_ of the types that derive from it or are not yet known not to,
    /// in byType_'s order, made again only when byType_ gains a type.
    struct RoleTypes {
        std::uint64_t typesListed = ~std::uint64_t{0};
        /// Each list with whether its type derives from the role: 1 yes, -1 no, 0 not yet known (the list was empty).
        std::vector<std::pair<const std::vector<Component*>*, int>> lists;
    };
    mutable std::unordered_map<std::type_index, RoleTypes> roles_;
    std::vector<std::weak_ptr<Component>> startQueue_;
    std::vector<std::weak_ptr<Object>> destroyQueue_;
    std::vector<Invocation> invokes_;
    std::uint64_t invokeOrder_ = 0;
    std::vector<PointerEvent> pointerEvents_;
    std::weak_ptr<Component> pressedArea_;
    Vec2 lastPointer_;
    FrameInput input_, nextInput_;
    DrawList drawList_, lastDrawList_;
    /// Bumped by every change to what the walks of a frame find; see Reshaped.
    std::uint64_t shape_ = 0;
    /// What may update in each round (Update, LateUpdate), listed at the shape that each was listed at: kept
    /// between frames and listed again only once the shape has changed.
    std::array<std::vector<Component*>, 2> updaters_;
    std::array<std::uint64_t, 2> updatersShape_{~std::uint64_t{0}, ~std::uint64_t{0}};
    /// The latest frame in which something on each list was enabled.
    std::array<std::uint64_t, 2> updatersEnabled_{};
    std::vector<Object*> updateStack_;
    /// The drawing walk's list of what draws, kept between frames in the same way.
    std::unique_ptr<DrawWalk> drawWalk_;
    bool drawChanged_ = true;
    bool drawing_ = true;
    Rect view_ = Rect::Around({}, CANVAS_SIZE);
    bool ended_ = false;
};

template <class Action>
void Scene::Guard(const char* what, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportFailure(what, error.what());
    } catch (...) {
        ReportFailure(what, nullptr);
    }
}

template <class T>
T* Scene::FindOfType() const {
    const auto all = FindAllOfType<T>();
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> Scene::FindAllOfType() const {
    // The index is by each component's own type; a role's interface is found among every type that derives
    // from it.
    std::vector<T*> all;
    auto collect = [&all](const std::vector<Component*>& components) {
        for (Component* component : components)
            if (!component->IsGone() && component->object().activeInHierarchy())
                if (T* match = dynamic_cast<T*>(component)) all.push_back(match);
    };
    if (auto exact = byType_.find(std::type_index(typeid(T))); exact != byType_.end()) collect(exact->second);
    if (!all.empty() || std::is_final_v<T>) return all;
    // Whether a type derives from T is asked of one of its components once, and the types that do not are left
    // out of the role's lists: every frame's lookups of a role that nothing in the scene plays then pass over
    // nothing. The lists keep byType_'s order, which changes only as it gains a type.
    RoleTypes& role = roles_[std::type_index(typeid(T))];
    if (role.typesListed != typesListed_) {
        std::vector<std::pair<const std::vector<Component*>*, int>> lists;
        for (const auto& [type, components] : byType_) {
            if (type == std::type_index(typeid(T))) continue;
            int derives = 0;
            if (!components.empty()) {
                if (dynamic_cast<T*>(components.front()) == nullptr) continue;
                derives = 1;
            }
            lists.emplace_back(&components, derives);
        }
        role.lists = std::move(lists);
        role.typesListed = typesListed_;
    }
    for (auto& [components, derives] : role.lists) {
        if (components->empty()) continue;
        if (derives == 0) derives = dynamic_cast<T*>(components->front()) != nullptr ? 1 : -1;
        if (derives > 0) collect(*components);
    }
    return all;
}

}  // namespace engine
