#pragma once
/// The small pieces that the shop's windows share: pictures, plain tappable areas and the discount badge.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/label.h"

namespace scene::shop_parts {

/// A picture child at a point, over the content.
engine::Sprite& AddPicture(engine::Object& parent, std::string name, std::string sprite, engine::Vec3 at,
                           engine::Vec2 size = {});
/// A label child at a point.
engine::Label& AddText(engine::Object& parent, std::string name, theme::Words words, theme::TextStyle style, float size,
                       engine::Vec3 at, engine::Vec2 box = {});
/// The red discount badge "SaleIcon…" with its label "SaleNumber…", hidden (alpha 0) until a discount shows.
engine::Label& AddSaleBadge(engine::Object& parent, std::string badgeName, std::string labelName, engine::Vec3 at);

/// The bottle of the life window, filled as the window opens with the lives the player has: none when a level
/// ran out of them, the lives left when the player tops them up from a screen's header.
class LivesBottle : public engine::Component {
  protected:
    void OnEnable() override;
};

}  // namespace scene::shop_parts
