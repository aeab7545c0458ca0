#pragma once
/// Lays its active children out in rows of `columns` cells (all in one row when zero), each column as wide and
/// each row as tall as the largest child in it plus the padding, every child centred in its cell.
#include "engine/widgets/layout/layout.h"

namespace engine {

class Table : public Layout {
  public:
    Table() = default;
    explicit Table(int columnCount, Vec2 cellPadding = {}) : columns(columnCount), padding(cellPadding) {}

    int columns = 0;
    /// Room on each side of a child, in local units.
    Vec2 padding;

    void Reposition() override;
};

}  // namespace engine
