#pragma once
/// The level screen: "LevelWindow" under the interface root, switched off until a level is shown. It holds the
/// background, the table with its stock, pile and bonus places, the header with lives, level, stars, score and
/// gold, the booster and magic-card rows, the undo button, the speech bubble and the first level's hint, and it
/// gives the screen's controller its templates, geometry and level records.
#include "engine/object.h"
#include "table/level_file.h"

namespace table {
class Level;
}

namespace scene {

/// The table's grid: 17 columns and 11 rows at a pitch of 60 x 84, so that a card of 118 x 166 covers exactly
/// what the rules say it covers, filling the canvas's width.
inline constexpr int GRID_PITCH_X = 60;
inline constexpr int GRID_PITCH_Y = 84;
/// Column 0 and row 0 lie here, so that column 9 is the centre and row 1 lies under the header.
inline constexpr int GRID_START_X = -540;
inline constexpr int GRID_START_Y = 700;
/// The stock, the pile and the bonus stack in a row below the grid.
inline constexpr float STACKS_Y = -540;
inline constexpr float PILE_X = -300;
inline constexpr float BONUS_X = 300;

table::Level& BuildLevelScreen(engine::Object& uiRoot, table::LevelBook levels);

}  // namespace scene
