/*
 * Makes templates for the bonus, gift and promotion windows, each a name paired with a function
 * that fills the root it is given. Each function builds the themed frame, puts its parts under the
 * Container/PopupWindow path and connects the buttons to closing. The bonus window closes with an
 * event, the other two without one. The promotion window also carries blank labels and hidden
 * icons for the promotion code to fill, so its object names and nesting are part of its contract
 * with that code.
 */
#include "scene/map/meta_windows.h"

#include "core/windows/exit_window.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/badge.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "shop/promotion_action_activate.h"
#include "shop/window/buy_gold.h"

namespace scene {
namespace {

constexpr engine::Vec2 SMALL_WINDOW{900, 980};
constexpr engine::Vec2 ACTION_SIZE{960, 1120};
// Offsets from the popup's origin, with y growing upwards: the prize at 150, the text at -140 and
// the button at -330 read from top to bottom.
constexpr float ICON_Y = 150;
constexpr engine::Vec2 ICON_SIZE{300, 300};
constexpr float GLOW_SCALE = 1.25f;
constexpr float TEXT_Y = -140;
constexpr engine::Vec2 TEXT_BOX{740, 200};
constexpr float TEXT_SIZE = 44;
constexpr float BUTTON_Y = -330;
constexpr engine::Vec2 BUTTON_SIZE{400, 140};
constexpr float BUTTON_TEXT = 52;
constexpr float ACTION_TEXT_Y = 250;
constexpr engine::Vec2 ACTION_TEXT_BOX{780, 220};
constexpr float BADGE_Y = -20;
constexpr float PERCENT_SIZE = 72;
constexpr float PRICE_SIZE = 46;
constexpr float ACTION_BUTTON_Y = -380;

/// The parts of a window that its code finds by path: "Container/PopupWindow" under the parchment.
engine::Object& Container(const theme::WindowParts& parts) {
    engine::Object& container = parts.content.AddChild("Container");
    return container.AddChild("PopupWindow");
}

// The first call adds the ExitWindow to the root and later calls find it again, so the main button
// and the cross of one window share a single component. The handler keeps a ref and tests it, so a
// click that comes after the component is gone does nothing.
void CloseWithEvent(engine::Object& root, engine::Button& button) {
    auto& exit = root.Get<core::ExitWindow>() ? *root.Get<core::ExitWindow>() : root.Add<core::ExitWindow>();
    button.onClick.push_back([at = engine::RefTo(exit)] {
        if (at) at->ExitWithEvent();
    });
}

// Shares the root's ExitWindow in the same way as CloseWithEvent but calls Exit, so the choice of
// event is made per button and not per window.
void CloseWithoutEvent(engine::Object& root, engine::Button& button) {
    auto& exit = root.Get<core::ExitWindow>() ? *root.Get<core::ExitWindow>() : root.Add<core::ExitWindow>();
    button.onClick.push_back([at = engine::RefTo(exit)] {
        if (at) at->Exit();
    });
}

/// A prize on a turning sunburst.
void AddPrize(engine::Object& popup, const char* sprite) {
    engine::Object& glow = popup.AddChild("Glow");
    glow.SetLocalPosition({0, ICON_Y, 0});
    glow.SetLocalScale(GLOW_SCALE);
    glow.SetDepth(theme::depth::CONTENT);
    glow.Add<engine::Sprite>("meta_sunburst");
    // One turn takes 12 seconds, 30 degrees a second, and the loop has no visible jump because 360
    // degrees is the same angle as 0.
    glow.Add<engine::Tweener>(engine::TweenProperty::Rotation, 0.f, 360.f, 12.0).style = engine::TweenStyle::Loop;
    engine::Object& icon = popup.AddChild("Icon");
    icon.SetLocalPosition({0, ICON_Y, 0});
    // One step above the sunburst, which has the same position, so the prize is drawn in front of
    // it.
    icon.SetDepth(theme::depth::CONTENT + 1);
    icon.Add<engine::Sprite>(sprite, ICON_SIZE);
    // Grows from 0.6 to full size within half a second; no looping style is set here, unlike on
    // the glow.
    auto& bounce = icon.Add<engine::Tweener>(engine::TweenProperty::Scale, 0.6f, 1.f, 0.5);
    bounce.ease = engine::Ease::Out;
}

engine::Label& AddText(engine::Object& popup, std::string name, theme::Words words, float y, engine::Vec2 box) {
    engine::Label& text =
        theme::AddLabel(popup, std::move(name), std::move(words), theme::TextStyle::Body, TEXT_SIZE, box);
    text.object().SetLocalPosition({0, y, 0});
    return text;
}

}  // namespace

engine::Template BonusWindowTemplate() {
    return {BONUS_WINDOW, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = SMALL_WINDOW;
                look.title = theme::Words::Key("Bonus/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                engine::Object& popup = Container(parts);
                AddPrize(popup, "icon_gold_bonus");
                AddText(popup, "Text", theme::Words::Key("Bonus/Text"), TEXT_Y, TEXT_BOX);
                engine::Button& take = theme::AddButton(popup, "TakeButton", theme::ButtonStyle::Main,
                                                        theme::Words::Key("Bonus/Take"), BUTTON_SIZE, BUTTON_TEXT);
                take.object().SetLocalPosition({0, BUTTON_Y, 0});
                // Either way the window closes with its event, on which the launch promotion may follow.
                CloseWithEvent(root, take);
                CloseWithEvent(root, *parts.close);
            }};
}

// Laid out like the bonus window, with its own words; both ways out call Exit, so neither asks for
// the closing event.
engine::Template GiveGoldWindowTemplate() {
    return {GIVE_GOLD_WINDOW, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = SMALL_WINDOW;
                look.title = theme::Words::Key("GiveGold/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                engine::Object& popup = Container(parts);
                AddPrize(popup, "icon_gold_bonus");
                AddText(popup, "Text", theme::Words::Key("GiveGold/Text"), TEXT_Y, TEXT_BOX);
                engine::Button& thanks = theme::AddButton(popup, "OkButton", theme::ButtonStyle::Main,
                                                          theme::Words::Key("GiveGold/Ok"), BUTTON_SIZE, BUTTON_TEXT);
                thanks.object().SetLocalPosition({0, BUTTON_Y, 0});
                CloseWithoutEvent(root, thanks);
                CloseWithoutEvent(root, *parts.close);
            }};
}

// Both variants have the same body and differ in window name and title key alone. The flag is
// captured by value because the function runs later, when the argument no longer exists.
engine::Template ActionWindowTemplate(bool beginner) {
    return {beginner ? ACTION_WINDOW_BEGINNER : ACTION_WINDOW, [beginner](engine::Object& root) {
                theme::WindowLook look;
                look.size = ACTION_SIZE;
                look.title = theme::Words::Key(beginner ? "Action/TitleBeginner" : "Action/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                engine::Object& popup = Container(parts);
                engine::Object& description = popup.AddChild("Description");
                description.SetLocalPosition({0, ACTION_TEXT_Y, 0});
                engine::Label& text = theme::AddLabel(description, "ActionDescription", theme::Words::Text(""),
                                                      theme::TextStyle::Body, TEXT_SIZE, ACTION_TEXT_BOX);
                text.object().SetDepth(theme::depth::CONTENT_TOP);

                // The badge that the promotion calculation fills: percent, gold or set, the old and new price.
                engine::Object& badge = popup.AddChild("ActionBadge");
                badge.SetLocalPosition({0, BADGE_Y, 0});
                badge.SetDepth(theme::depth::CONTENT);
                badge.Add<engine::Sprite>("action_ribbon");
                engine::Label& percent = theme::AddLabel(badge, "ActionPercentStartWnd", theme::Words::Text(""),
                                                         theme::TextStyle::OnPicture, PERCENT_SIZE, {300, 90});
                percent.object().SetLocalPosition({-170, 10, 0});
                percent.font = engine::Font::Body;
                // Three blank lines in one column at x 150, at heights 40, -20 and -76, so the
                // promotion's info stands over the old price and the money number.
                for (const auto& [name, x, y] :
                     {std::tuple{"ActionInfoStartWnd", 150.f, 40.f}, std::tuple{"ActionOldPriceStartWnd", 150.f, -20.f},
                      std::tuple{"MoneyNumberStartWnd", 150.f, -76.f}}) {
                    engine::Label& line = theme::AddLabel(badge, name, theme::Words::Text(""), theme::TextStyle::Body,
                                                          PRICE_SIZE, {380, 56});
                    line.object().SetLocalPosition({x, y, 0});
                    line.object().SetDepth(theme::depth::CONTENT_TOP);
                    line.font = engine::Font::Body;
                }

                // Shown by the calculation: a gold icon beside one item's gold, or the whole shop.
                for (const auto& [name, sprite, x, y, size] :
                     {std::tuple{"ActionIconGoldStartWnd", "gold_bar", -10.f, 40.f, engine::Vec2{70, 54}},
                      std::tuple{"ActionTotalIcon", "meta_icon_shop", 10.f, 0.f, engine::Vec2{120, 120}}}) {
                    engine::Object& part = badge.AddChild(name);
                    part.SetLocalPosition({x, y, 0});
                    part.SetDepth(theme::depth::CONTENT_TOP);
                    part.Add<engine::Sprite>(sprite, size);
                    // Transparent but still active and in the tree, so showing it takes a change
                    // of alpha and not of the active state.
                    part.SetAlpha(0);
                }
                // Lies over the same part of the badge as the lines above, so it stays transparent
                // until the whole shop is on offer.
                engine::Label& whole =
                    theme::AddLabel(badge, "ActionStoreStartWnd", theme::Words::Key("Action/AllItems"),
                                    theme::TextStyle::Body, PRICE_SIZE, {240, 130});
                whole.object().SetLocalPosition({190, 0, 0});
                whole.object().SetDepth(theme::depth::CONTENT_TOP);
                whole.object().SetAlpha(0);

                // Added before the buttons because the buy handler needs a ref to it, while its
                // own button fields can be filled only once both buttons exist, at the end.
                auto& activate = root.Add<shop::ActionActivate>();
                engine::Button& buy = theme::AddButton(popup, "ActionBuyStartWnd", theme::ButtonStyle::Main,
                                                       theme::Words::Key("Action/Buy"), BUTTON_SIZE, BUTTON_TEXT);
                buy.object().SetLocalPosition({0, ACTION_BUTTON_Y, 0});
                // The promotion's calculation points the shop's buy button at the promoted item.
                buy.object().Add<shop::BuyGold>();
                buy.onClick.push_back([at = engine::RefTo(activate)] {
                    if (at) at->BuySpecialOffer();
                });
                // Added after the purchase handler, so closing comes second in the button's list,
                // behind the offer that the click starts.
                CloseWithoutEvent(root, buy);
                engine::Button& ok = theme::AddButton(popup, "OkButton", theme::ButtonStyle::Main,
                                                      theme::Words::Key("Action/Ok"), BUTTON_SIZE, BUTTON_TEXT);
                // Same spot and size as the buy button, so only one of the two can usefully be
                // visible at a time; ActionActivate receives refs to both below.
                ok.object().SetLocalPosition({0, ACTION_BUTTON_Y, 0});
                CloseWithoutEvent(root, ok);
                CloseWithoutEvent(root, *parts.close);
                activate.buyActionBtn = buy.object().ref();
                activate.okActionBtn = ok.object().ref();
            }};
}

}  // namespace scene
