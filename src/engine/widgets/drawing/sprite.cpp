#include "engine/widgets/drawing/sprite.h"

#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

Vec2 Sprite::DrawnSize() const {
    if (size.x != 0 || size.y != 0) return size;
    const auto info = scene().assets().Sprite(name);
    return info ? info->size : Vec2{};
}

void Sprite::Draw(DrawList& list, const DrawContext& context) const {
    if (name.empty() || fillAmount <= 0) return;
    const Vec2 drawn = DrawnSize();
    if (drawn.x == 0 || drawn.y == 0) return;
    // The slices are looked up first, so that the command is made in the list by what cannot fail once it is there.
    const std::optional<SpriteInfo> slices =
        type == SpriteType::Sliced ? scene().assets().Sprite(name) : std::optional<SpriteInfo>();
    DrawCommand& command = AddSpriteCommand(list, context, name, {}, drawn, color);
    command.flipX = command.flipX != flip;
    if (type == SpriteType::Sliced) SliceBorders(command, slices, context);
    CutToFill(command, fillAmount);
}

}  // namespace engine
