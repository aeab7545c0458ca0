/*
 * Builds a sliced pill with a number on it and keeps the pill as wide as the number needs.
 * AddBadge creates both and attaches BadgeFit, which measures the label again on each LateUpdate,
 * so a caller only has to change the text.
 */
#include "scene/theme/badge.h"

#include <algorithm>

#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"

namespace scene::theme {
namespace {

constexpr engine::Vec2 BADGE_SIZE{80, 76};
constexpr float NUMBER_Y = 4;
constexpr float NUMBER_SIZE = 44;
/// Room on each side of the number before the pill's rounded ends.
constexpr float SIDE_ROOM = 26;

}  // namespace

void BadgeFit::LateUpdate() {
    const engine::Label* label = label_.TryGet();
    auto* sprite = object().Get<engine::Sprite>();
    if (!label || !sprite) return;
    // A number 60 wide gives 60 + 2 * 26 = 112; up to 28 wide the pill stays at 80. The height is
    // fixed.
    sprite->size = {std::max(BADGE_SIZE.x, label->Size().x + 2 * SIDE_ROOM), BADGE_SIZE.y};
}

Badge AddBadge(engine::Object& parent, std::string name, std::string number) {
    engine::Object& badge = parent.AddChild(std::move(name));
    badge.SetDepth(depth::CONTENT_TOP);
    auto& sprite = badge.Add<engine::Sprite>(sprite::BADGE, BADGE_SIZE);
    sprite.type = engine::SpriteType::Sliced;
    engine::Label& label = AddLabel(badge, "Number", Words::Text(std::move(number)), TextStyle::Title, NUMBER_SIZE);
    label.object().SetDepth(depth::CONTENT_TOP + 1);
    label.object().SetLocalPosition({0, NUMBER_Y, 0});
    // Set after AddLabel, whose styling would overwrite it.
    label.color = colour::DARK_WOOD;
    label.wrap = false;
    badge.Add<BadgeFit>(label);
    return {badge, label};
}

}  // namespace scene::theme
