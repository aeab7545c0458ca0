#pragma once
/// The templates of what lies on the card table: the card with its glow, shadow and every obstacle overlay, the
/// drop and the tracks left under prize cards, the six ladybirds and the moving picture of the enemy's mix.
#include "engine/object.h"
#include "engine/template.h"

namespace table {
class Level;
}

namespace scene {

/// A card is 118 x 166 table units, a pitch of two grid columns and two rows.
inline constexpr float CARD_WIDTH = 118;
inline constexpr float CARD_HEIGHT = 166;

engine::Template CardTemplate();
engine::Template DropTemplate();
engine::Template DropTrackTemplate();
engine::Template LedyBirdTrackTemplate();
/// A ladybird of one colour: "green", "purple", "orange", "yellow", "blue" or "red".
engine::Template LadybirdTemplate(const char* colour);
engine::Template CardMoveEffectTemplate();

/// Gives the level screen every template of its table.
void FillCardTemplates(table::Level& level);
/// Beside the table's "Content": the container of the enemy's moving pictures, and the area a ladybird crawls off.
void BuildTableEffects(engine::Object& table);

}  // namespace scene
