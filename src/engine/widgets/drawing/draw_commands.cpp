/*
 * Turns sizes and offsets in local units into draw commands on the canvas. The builders share
 * Place for the centre and take scale, rotation, alpha and clip from the DrawContext. SliceBorders
 * and CutToFill then adjust a finished command, and CutToFill relies on the centre and size
 * already being set.
 */
#include "engine/widgets/drawing/draw_commands.h"

#include <cmath>
#include <numbers>

namespace engine {

// Scales first, then turns, then moves. With scale 2, rotation 90 and position {100, 100}, the
// local point {10, 0} becomes {20, 0}, then {0, 20}, and lands on {100, 120}.
Vec2 Place(const DrawContext& context, Vec2 local) {
    const Vec2 scaled{local.x * context.scale.x, local.y * context.scale.y};
    if (context.rotation == 0) return context.position + scaled;
    const float radians = context.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return context.position + Vec2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c};
}

namespace {

/// Everything of a sprite command but its picture.
void FillSprite(DrawCommand& command, const DrawContext& context, Vec2 local, Vec2 size, Color tint) {
    command.kind = DrawCommand::Kind::Sprite;
    command.centre = Place(context, local);
    // Sizes stay positive under a mirrored scale; the sign of the x scale is kept in flipX
    // instead.
    command.size = {std::abs(size.x * context.scale.x), std::abs(size.y * context.scale.y)};
    command.rotation = context.rotation;
    command.color = tint.WithAlpha(tint.a * context.alpha);
    command.clipped = context.clipped;
    command.clip = context.clip;
    command.flipX = context.scale.x < 0;
}

}  // namespace

DrawCommand SpriteCommand(const DrawContext& context, std::string image, Vec2 local, Vec2 size, Color tint) {
    DrawCommand command;
    FillSprite(command, context, local, size, tint);
    command.image = std::move(image);
    return command;
}

DrawCommand& AddSpriteCommand(DrawList& list, const DrawContext& context, const std::string& image, Vec2 local,
                              Vec2 size, Color tint) {
    DrawCommand& command = list.emplace_back();
    try {
        // Copying the name may throw once the new command is already in the list, so the half-made
        // command is taken out again before the error goes on.
        command.image = image;
    } catch (...) {
        list.pop_back();
        throw;
    }
    FillSprite(command, context, local, size, tint);
    return command;
}

void SliceBorders(DrawCommand& command, const Assets& assets, const DrawContext& context) {
    SliceBorders(command, assets.Sprite(command.image), context);
}

void SliceBorders(DrawCommand& command, const std::optional<SpriteInfo>& info, const DrawContext& context) {
    // Without an entry for the sprite the command keeps the borders it had.
    if (!info) return;
    const float sx = std::abs(context.scale.x), sy = std::abs(context.scale.y);
    const Border& b = info->border;
    command.border = {b.left * sx, b.bottom * sy, b.right * sx, b.top * sy};
}

// Works on canvas units, after scaling. A command centred on {200, 50} with size 400 by 40 and a
// share of 0.25 is clipped to x 0 to 100 and y 29 to 71.
void CutToFill(DrawCommand& command, float share) {
    if (share >= 1) return;
    // The clip is a little taller than the sprite so that rounding never shaves its top or bottom.
    const Rect whole = Rect::Around(command.centre, command.size);
    const Rect shown{whole.x, whole.y - 1, whole.width * share, whole.height + 2};
    // An existing clip is narrowed, not replaced, so the sprite stays inside the area its object
    // was already limited to.
    command.clip = command.clipped ? command.clip.Intersect(shown) : shown;
    command.clipped = true;
}

DrawCommand TextCommand(const DrawContext& context, std::string text, Font font, float fontSize, Vec2 local,
                        float width, Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.centre = Place(context, local);
    command.size = {width * std::abs(context.scale.x), fontSize * std::abs(context.scale.y)};
    command.rotation = context.rotation;
    command.color = color.WithAlpha(color.a * context.alpha);
    command.clipped = context.clipped;
    command.clip = context.clip;
    command.text = std::move(text);
    command.font = font;
    return command;
}

}  // namespace engine
