/*
 * Checks where a table and a grid put their children, read back as local positions in child order.
 * The table measures its children, so a column is as wide as its widest cell, while the grid uses
 * one fixed cell size and needs nothing drawn. Both lay out at once on Reposition; the table also
 * does so in a later frame when its flag is set.
 */
#include <gmock/gmock.h>

#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/grid.h"
#include "engine/widgets/layout/table.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using Layouts = WidgetTest;

std::vector<Vec2> Places(const Object& parent) {
    std::vector<Vec2> places;
    for (const auto& child : parent.children())
        places.push_back(child->localPosition().xy());
    return places;
}

TEST_F(Layouts, ATableReLaysItsActiveChildrenInCellsAndSkipsTheInactiveOnes) {
    Object& row = scene.Create("Boosters");
    Table& table = row.Add<Table>(3, Vec2{10, 10});
    for (int i = 0; i < 5; ++i)
        row.AddChild("Booster" + std::to_string(i)).Add<Sprite>("booster", Vec2{100, 100});
    // A place that no cell has, so that the inactive child can be seen to stay where it was.
    row.children()[1]->SetLocalPosition({7, 7, 0});
    row.children()[1]->SetActive(false);
    table.Reposition();
    // Cells of 120 x 120, three to a row, the block of 360 x 240 centred on the table.
    EXPECT_THAT(Places(row),
                ::testing::ElementsAre(Vec2{-120, 60}, Vec2{7, 7}, Vec2{0, 60}, Vec2{120, 60}, Vec2{-120, -60}));

    // A wider child widens its column, and a child switched back on takes its place again next frame.
    row.children()[0]->Get<Sprite>()->size = {200, 100};
    row.children()[1]->SetActive(true);
    table.repositionNow = true;
    Frames(2);
    // The first column is now 220 wide and the block 460, from -230 to 230, so the column centres
    // are -230 + 110 = -120, then 50 and 170.
    EXPECT_THAT(Places(row),
                ::testing::ElementsAre(Vec2{-120, 60}, Vec2{50, 60}, Vec2{170, 60}, Vec2{-120, -60}, Vec2{50, -60}));
}

TEST_F(Layouts, AGridPlacesOnFixedCellsByRowsOrByColumns) {
    Object& board = scene.Create("Board");
    Grid& grid = board.Add<Grid>(Vec2{100, 50}, 2);
    grid.centred = false;
    for (int i = 0; i < 3; ++i)
        board.AddChild("Cell" + std::to_string(i));
    grid.Reposition();
    EXPECT_THAT(Places(board), ::testing::ElementsAre(Vec2{0, 0}, Vec2{100, 0}, Vec2{0, -50}));
    grid.arrangement = Grid::Arrangement::Vertical;
    grid.centred = true;
    grid.Reposition();
    // Two to a column now, filled downwards first. Centring counts the whole block of two by two,
    // though its last cell is empty, which shifts the first cell from (0, 0) to (-50, 25).
    EXPECT_THAT(Places(board), ::testing::ElementsAre(Vec2{-50, 25}, Vec2{-50, -25}, Vec2{50, 25}));
}

}  // namespace
}  // namespace engine::testing
