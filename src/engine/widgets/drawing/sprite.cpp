#include "engine/widgets/drawing/sprite.h"

#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

const std::optional<SpriteInfo>& Sprite::Info() const {
    const Assets& assets = scene().assets();
    if (looked_.assets != &assets || looked_.name != name) {
        looked_.assets = nullptr;  // until both are kept, should a copy fail
        looked_.info = assets.Sprite(name);
        looked_.name = name;
        looked_.assets = &assets;
    }
    return looked_.info;
}

Vec2 Sprite::DrawnSize() const {
    if (size.x != 0 || size.y != 0) return size;
    const auto& info = Info();
    return info ? info->size : Vec2{};
}

void Sprite::Draw(DrawList& list, const DrawContext& context) const {
    if (name.empty() || fillAmount <= 0) return;
    const Vec2 drawn = DrawnSize();
    if (drawn.x == 0 || drawn.y == 0) return;
    // The slices are looked up first, so that the command is made in the list by what cannot fail once it is there.
    const std::optional<SpriteInfo> slices = type == SpriteType::Sliced ? Info() : std::optional<SpriteInfo>();
    DrawCommand& command = AddSpriteCommand(list, context, name, {}, drawn, color);
    command.flipX = command.flipX != flip;
    if (type == SpriteType::Sliced) SliceBorders(command, slices, context);
    CutToFill(command, fillAmount);
}

}  // namespace engine
