/*
 * Builds the small parts from which the shop's windows are put together, and picks the bottle
 * picture for the player's lives. The helpers create a child, place it and return its component,
 * so that the caller can restyle it or keep a reference. The badge helper is made from the other
 * two.
 */
#include "scene/shop/shop_widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/social_manager.h"
#include "scene/theme/theme.h"

namespace scene::shop_parts {
namespace {

constexpr const char* SALE_BADGE = "shop_sale_badge";
constexpr engine::Vec2 SALE_BADGE_SIZE{150, 110};
constexpr float SALE_TEXT_SIZE = 40;
constexpr engine::Vec2 SALE_TEXT_BOX{120, 60};

}  // namespace

engine::Sprite& AddPicture(engine::Object& parent, std::string name, std::string sprite, engine::Vec3 at,
                           engine::Vec2 size) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetDepth(theme::depth::CONTENT);
    object.SetLocalPosition(at);
    return object.Add<engine::Sprite>(std::move(sprite), size);
}

engine::Label& AddText(engine::Object& parent, std::string name, theme::Words words, theme::TextStyle style, float size,
                       engine::Vec3 at, engine::Vec2 box) {
    engine::Label& label = theme::AddLabel(parent, std::move(name), std::move(words), style, size, box);
    label.object().SetLocalPosition(at);
    return label;
}

// Returns the label, not the badge: a caller that wants to show or move the whole badge goes
// through the label's parent.
engine::Label& AddSaleBadge(engine::Object& parent, std::string badgeName, std::string labelName, engine::Vec3 at) {
    engine::Sprite& badge = AddPicture(parent, std::move(badgeName), SALE_BADGE, at, SALE_BADGE_SIZE);
    badge.object().SetDepth(theme::depth::CONTENT_TOP);
    badge.object().SetAlpha(0);
    engine::Label& text = AddText(badge.object(), std::move(labelName), theme::Words::Text(""),
                                  theme::TextStyle::OnPicture, SALE_TEXT_SIZE, {0, 4, 0}, SALE_TEXT_BOX);
    text.object().SetDepth(theme::depth::CONTENT_TOP);
    return text;
}

void LivesBottle::OnEnable() {
    const core::SocialManager* store = core::SocialManager::Instance;
    auto* sprite = object().Get<engine::Sprite>();
    // Without the manager or a sprite the picture stays as it is. The clamp keeps the name within
    // the numbered bottles, so a life of -1 still gives "bottle_0".
    if (store && sprite)
        sprite->name = fmt::format("bottle_{}", std::clamp(store->life, 0, core::SocialManager::MAX_LIFE));
}

}  // namespace scene::shop_parts
