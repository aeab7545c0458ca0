#pragma once
/// Builds draw commands in an object's own frame: a local offset is scaled, turned and moved onto the canvas,
/// and the object's clip and alpha come along.
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/drawable.h"

namespace engine {

/// A point in the drawing object's local units, on the canvas.
Vec2 Place(const DrawContext& context, Vec2 local);

/// A sprite of `size` local units centred on `local`; a negative x scale flips it.
DrawCommand SpriteCommand(const DrawContext& context, std::string image, Vec2 local, Vec2 size, Color tint);

/// The same command as SpriteCommand's, made in place at the end of `list`; when it fails the list is as it was.
DrawCommand& AddSpriteCommand(DrawList& list, const DrawContext& context, const std::string& image, Vec2 local,
                              Vec2 size, Color tint);

/// Gives a sprite command the nine-slice borders of its sprite, scaled with the object.
void SliceBorders(DrawCommand& command, const Assets& assets, const DrawContext& context);
/// The same, with what the assets say of the sprite.
void SliceBorders(DrawCommand& command, const std::optional<SpriteInfo>& info, const DrawContext& context);

/// Shows only the left `share` of a sprite command's width, through its clip; the picture keeps its proportions.
void CutToFill(DrawCommand& command, float share);

/// One line of text of `width` local units centred on `local`.
DrawCommand TextCommand(const DrawContext& context, std::string text, Font font, float fontSize, Vec2 local,
                        float width, Color color);

}  // namespace engine
