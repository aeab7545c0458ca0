#pragma once
/// The drawing walk of the scene: the active tree in pre-order, each object with its panel, clip, alpha and place
/// on the canvas, and its drawables called in drawing order. What the walk finds in the tree (which objects, their
/// parents, panels and drawables, their places in the walk) is kept between frames and found again only once the
/// scene's shape changes; every frame computes only what may change without it: places, alpha, depths, panels'
/// depths and clips, the order, and what each drawable draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine {

class Drawable;
class Object;
class Panel;
class Scene;

class DrawWalk {
  public:
    /// The drawing order of an object: its panel's place, then its depth, then its place in the tree.
    struct Order {
        int panelDepth;
        int panelIndex;
        int depth;
        int index;
        friend auto operator<=>(const Order&, const Order&) = default;
    };
    /// An object's place on the canvas, as Object::position, lossyScale and rotation give it.
    struct Placement {
        Vec3 position;
        Vec3 scale{1, 1, 1};
        float rotation = 0;
    };

    /// Adds to `list` what the active tree under `roots` draws, in drawing order. `shape` counts the changes to what
    /// the walk finds in the tree; it is read again before each object is drawn, as a Draw may change the tree.
    void List(Scene& scene, const std::vector<std::shared_ptr<Object>>& roots, const std::uint64_t& shape,
              DrawList& list);

  private:
    struct Entry {
        Object* object;
        /// The parent's entry, or -1 for a root.
        std::int32_t parent;
        /// The object's panel when it is active and enabled, with its place among such panels in the walk.
        const Panel* panel;
        int panelIndex;
        /// The object's place in the walk.
        int index;
        /// The object's drawables, as a range of drawables_.
        std::uint32_t firstDrawable;
        std::uint32_t drawableCount;
    };
    struct State {
        Placement place;
        Order order;
        float alpha;
        bool clipped;
        Rect clip;
    };

    void Find(const std::vector<std::shared_ptr<Object>>& roots);
    void Find(const std::vector<std::shared_ptr<Object>>& level, std::int32_t parent, int& counter, int& panelCounter);
    /// The entries in drawing order.
    const std::vector<std::uint32_t>& Sorted();

    std::uint64_t shape_ = ~std::uint64_t{0};
    std::vector<Entry> entries_;
    std::vector<const Drawable*> drawables_;
    std::vector<State> states_;
    /// The last order, with the keys it was sorted from: the same keys give it again without sorting.
    std::vector<Order> lastKeys_;
    std::vector<std::uint32_t> order_;
    /// The drawables of an object found afresh once a Draw has changed the shape within the walk.
    std::vector<const Drawable*> fresh_;
};

}  // namespace engine
