/*
 * Works in three passes: it measures each child's extent around its own origin, takes the largest
 * extent of each column and row, then sets every child in its cell. Measuring relative to the
 * child's own position makes the result independent of where the children stand, so repeated calls
 * do not drift.
 */
#include "engine/widgets/layout/table.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/layout/bounds.h"

namespace engine {

void Table::Reposition() {
    const std::vector<Object*> children = ActiveChildren(object());
    if (children.empty()) return;
    const std::size_t count = children.size();
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : count;
    const std::size_t rows = (count + perRow - 1) / perRow;

    // Each child's room around its own origin, in the table's units.
    std::vector<Rect> extents;
    for (Object* child : children) {
        const Vec3 at = child->localPosition();
        // A child with nothing to measure counts as a point at its origin; it still takes a cell,
        // which gets at least the padding.
        const Rect inParent = BoundsInParent(*child).value_or(Rect{at.x, at.y, 0, 0});
        extents.push_back({inParent.x - at.x, inParent.y - at.y, inParent.width, inParent.height});
    }
    std::vector<float> widths(perRow, 0), heights(rows, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // Padding counts on both sides: children 80 and 120 wide in one column with padding 10
        // make it 140 wide. Columns that no child reaches stay at 0 and do not shift the centring.
        widths[i % perRow] = std::max(widths[i % perRow], extents[i].width + 2 * padding.x);
        heights[i / perRow] = std::max(heights[i / perRow], extents[i].height + 2 * padding.y);
    }
    const float totalWidth = std::accumulate(widths.begin(), widths.end(), 0.f);
    const float totalHeight = std::accumulate(heights.begin(), heights.end(), 0.f);
    const Vec2 origin = centred ? Vec2{-totalWidth / 2, totalHeight / 2} : Vec2{};

    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t column = i % perRow, row = i / perRow;
        const float left = origin.x + std::accumulate(widths.begin(), widths.begin() + column, 0.f);
        const float top = origin.y - std::accumulate(heights.begin(), heights.begin() + row, 0.f);
        const Vec2 cellCentre{left + widths[column] / 2, top - heights[row] / 2};
        const Vec2 extentCentre = extents[i].Centre();
        // The middle of what the child shows goes to the cell's centre, not its origin. An extent
        // from 0 to 80 has its middle at 40, so in a cell centred on 100 the child's x becomes 60.
        children[i]->SetLocalPosition(
            {cellCentre.x - extentCentre.x, cellCentre.y - extentCentre.y, children[i]->localPosition().z});
    }
}

}  // namespace engine
