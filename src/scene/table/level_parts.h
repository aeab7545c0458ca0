#pragma once
/// The parts of the level screen that level_screen.cpp puts together, and the drawing depths that order them: the
/// background under the table, the header and the rows over every card, a flying one included, and the speech
/// bubble and the hint over all.
#include "engine/object.h"

namespace table {
class Level;
}

namespace scene {

namespace level_depth {
inline constexpr int BACKGROUND = -1000;
inline constexpr int SLOT = -50;
/// Cards lie from -1 (under the pile) to 1000 (a bonus card on its way).
inline constexpr int FLOATING = 1500;
inline constexpr int HEADER = 2000;
inline constexpr int HEADER_TOP = 2010;
inline constexpr int BUBBLE = 3000;
inline constexpr int HINT = 3100;
}  // namespace level_depth

/// The header: the back button, lives, the level's name, gold, the score and the star bar.
void BuildHeader(engine::Object& window, table::Level& level);
/// The counts of the stock and the bonus stack, the undo button, the booster row and the magic-card row.
void BuildStacksAndBoosters(engine::Object& window, table::Level& level);
/// "MessageWindow": the speech bubble with a face and a line.
void BuildSpeechBubble(engine::Object& window);
/// The first level's hint over the table, with its skip button.
void BuildFirstLevelHint(engine::Object& window);

/// Places an object and gives it its depth.
engine::Object& Place(engine::Object& object, engine::Vec2 at, int depth);

}  // namespace scene
