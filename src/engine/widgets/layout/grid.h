#pragma once
/// Lays its active children out on cells of one size: `columns` to a row (all in one row when zero), or, arranged
/// vertically, that many to a column.
#include "engine/widgets/layout/layout.h"

namespace engine {

class Grid : public Layout {
  public:
    enum class Arrangement { Horizontal, Vertical };

    Grid() = default;
    explicit Grid(Vec2 cell, int perLine = 0) : cellSize(cell), columns(perLine) {}

    Vec2 cellSize{100, 100};
    int columns = 0;
    Arrangement arrangement = Arrangement::Horizontal;

    void Reposition() override;
};

}  // namespace engine
