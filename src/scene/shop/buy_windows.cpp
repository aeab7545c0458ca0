// The windows that sell one thing for gold: a magic card before a level, and full lives or one life for a video.
#include "core/layout/button_animation.h"
#include "core/windows/exit_window.h"
#include "flow/windows/exit_buy_life_window.h"
#include "scene/shop/shop_templates.h"
#include "scene/shop/shop_widgets.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "shop/window/buy_life.h"
#include "shop/window/buy_magic_card.h"

namespace scene {
namespace {

using shop_parts::AddPicture;
using shop_parts::AddText;
using shop_parts::LivesBottle;

// From the top, the icon spans 396 to 64, the description 10 to -150 and the buy button -210 to
// -370, all within the window's half height of 550. Check these spans when changing a size.
constexpr engine::Vec2 MAGIC_SIZE{900, 1100};
constexpr float MAGIC_ICON_Y = 230;
constexpr engine::Vec2 MAGIC_ICON_SIZE{236, 332};
constexpr float DESCRIPTION_Y = -70;
constexpr engine::Vec2 DESCRIPTION_BOX{720, 160};
constexpr float BUY_Y = -290;
constexpr engine::Vec2 BUY_SIZE{400, 160};
constexpr float BUY_TEXT = 60;
// The 84-wide coin spans -162 to -78, inside the left half of the 400-wide button.
constexpr float GOLD_ICON_X = -120;

constexpr engine::Vec2 LIFE_SIZE{900, 1140};
constexpr float BOTTLE_Y = 260;
constexpr engine::Vec2 BOTTLE_SIZE{220, 260};
constexpr float LIFE_TEXT_Y = 40;
constexpr engine::Vec2 LIFE_TEXT_BOX{720, 140};
// The buy button spans -90 to -250 and the video button below it -285 to -435, which leaves 35
// between them.
constexpr float LIFE_BUY_Y = -170;
constexpr float VIDEO_Y = -360;
constexpr engine::Vec2 VIDEO_SIZE{560, 150};

/// A gold price on a buy button: the coin on the left, the price in the middle.
engine::Label& PriceOnButton(engine::Button& button, float iconX) {
    AddPicture(button.object(), "GoldIcon", "icon_gold_bonus", {iconX, 10, 0}, {84, 84})
        .object()
        .SetDepth(theme::depth::CONTENT_TOP);
    engine::Object* label = button.object().FindChild("Label");
    return *label->Get<engine::Label>();
}

}  // namespace

// Nothing is built until the template's function runs on a root. It then makes the frame, adds
// BuyMagicCard to the root and gives it references to the title, icon, description and price, so
// the component can change them after building.
engine::Template BuyMagicCardWindowTemplate() {
    return {BUY_MAGIC_CARD_WINDOW, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = MAGIC_SIZE;
                look.title = theme::Words::Key("Store/MagicBuyTitle");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& window = root.Add<shop::BuyMagicCard>();
                window.wndShop = ShopWindowTemplate();
                // The frame's title is a pointer that may be null, so it is tested before a
                // reference is made from it.
                if (parts.title) window.title = engine::RefTo(*parts.title);
                window.icon = engine::RefTo(
                    AddPicture(parts.content, "Icon", "magic_card_0", {0, MAGIC_ICON_Y, 0}, MAGIC_ICON_SIZE));
                window.description =
                    engine::RefTo(AddText(parts.content, "Description", theme::Words::Text(""), theme::TextStyle::Body,
                                          44, {0, DESCRIPTION_Y, 0}, DESCRIPTION_BOX));
                engine::Button& buy = theme::AddButton(parts.content, "BuyButton", theme::ButtonStyle::Main,
                                                       theme::Words::Text(""), BUY_SIZE, BUY_TEXT);
                buy.object().SetLocalPosition({0, BUY_Y, 0});
                buy.object().Add<core::ButtonAnimation>();
                window.price = engine::RefTo(PriceOnButton(buy, GOLD_ICON_X));
                // The handlers outlive this function, so they hold a copy of this reference and
                // test it on each tap instead of capturing the local variable.
                const auto self = engine::RefTo(window);
                buy.onClick.push_back([self] {
                    if (self) self->BuyMagic();
                });
                parts.close->onClick.push_back([self] {
                    if (self) self->ExitWindow();
                });
            }};
}

// Offers two ways to get lives, one above the other. Unlike the magic card's window, neither offer
// gets a click handler here: BuyLife and GetLife sit on the buttons' own objects, and the root
// holds only the component for leaving.
engine::Template BuyLifeWindowTemplate() {
    return {BUY_LIFE_WINDOW, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = LIFE_SIZE;
                look.title = theme::Words::Key("Life/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                // Leaving the life window inside a level shows the map first; its back key leaves an open shop alone.
                auto& exit = root.Add<flow::ExitBuyLifeWindow>();
                engine::Sprite& bottle = AddPicture(parts.content, "Bottle", "bottle_0", {0, BOTTLE_Y, 0}, BOTTLE_SIZE);
                // Sits on the bottle's own object, beside the sprite that starts as "bottle_0".
                bottle.object().Add<LivesBottle>();
                AddText(parts.content, "Text", theme::Words::Key("Life/Text"), theme::TextStyle::Body, 44,
                        {0, LIFE_TEXT_Y, 0}, LIFE_TEXT_BOX);
                // The text comes from the constant in BuyLife, so a new price needs changing only
                // there.
                engine::Button& buy = theme::AddButton(
                    parts.content, "BuyLifeButton", theme::ButtonStyle::Main,
                    theme::Words::Text(std::to_string(shop::BuyLife::FULL_LIVES_PRICE)), BUY_SIZE, BUY_TEXT);
                buy.object().SetLocalPosition({0, LIFE_BUY_Y, 0});
                // Called for the coin alone; the price is fixed, so the returned label is not
                // kept.
                PriceOnButton(buy, GOLD_ICON_X);
                buy.object().Add<shop::BuyLife>().wndShopGold = ShopWindowTemplate();
                // The object takes its name from GetLife's constant, so keep using that and not a
                // literal.
                engine::Button& video =
                    theme::AddButton(parts.content, shop::GetLife::OBJECT_NAME, theme::ButtonStyle::Other,
                                     theme::Words::Key("Life/Video"), VIDEO_SIZE, 46);
                video.object().SetLocalPosition({0, VIDEO_Y, 0});
                video.object().Add<core::ButtonAnimation>();
                video.object().Add<shop::GetLife>();
                const auto leave = engine::RefTo(exit);
                // Closing goes through the exit component on the root, so its own way of leaving
                // is followed.
                parts.close->onClick.push_back([leave] {
                    if (leave) leave->ExitWindow();
                });
            }};
}

}  // namespace scene
