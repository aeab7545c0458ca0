/*
 * Places the active children on equal cells, filling a line of `columns` cells before starting the
 * next. The child's index gives its line and its place in that line, and the arrangement decides
 * which of the two is the column and which the row.
 */
#include "engine/widgets/layout/grid.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/layout/bounds.h"

namespace engine {

void Grid::Reposition() {
    const std::vector<Object*> children = ActiveChildren(object());
    // Past this point count is at least 1, so perLine is never zero as a divisor and the unsigned
    // `across - 1` and `down - 1` below cannot wrap.
    if (children.empty()) return;
    const std::size_t count = children.size();
    const std::size_t perLine = columns > 0 ? static_cast<std::size_t>(columns) : count;
    const std::size_t lines = (count + perLine - 1) / perLine;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const std::size_t across = horizontal ? std::min(perLine, count) : lines;
    const std::size_t down = horizontal ? lines : std::min(perLine, count);
    // Not centred, the first cell's centre is at the object.
    const Vec2 first =
        centred ? Vec2{-cellSize.x * static_cast<float>(across - 1) / 2, cellSize.y * static_cast<float>(down - 1) / 2}
                : Vec2{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t line = i / perLine, place = i % perLine;
        const std::size_t column = horizontal ? place : line, row = horizontal ? line : place;
        children[i]->SetLocalPosition({first.x + cellSize.x * static_cast<float>(column),
                                       first.y - cellSize.y * static_cast<float>(row), children[i]->localPosition().z});
    }
}

}  // namespace engine
