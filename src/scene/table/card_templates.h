#pragma once
/// The templates of what lies on the card table: the card with its glow, shadow and every obstacle overlay, the
/// drop and the tracks left under prize cards, the six ladybirds and the moving picture of the enemy's mix.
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

}  // namespace scene
