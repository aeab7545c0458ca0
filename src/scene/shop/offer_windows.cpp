// The offer popup over the level screen and the offer card on the shop's offer page: the pack's contents in a row
// of slots, the countdown, the discount badge, and one buy button for gold or one for the store's price.
#include "core/windows/exit_window.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/layout/grid.h"
#include "scene/shop/shop_templates.h"
#include "scene/shop/shop_widgets.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "shop/offers/buy_offer.h"
#include "shop/offers/offer_popup.h"

namespace scene {
namespace {

using shop_parts::AddPicture;
using shop_parts::AddText;

/// As many slots as the longest pack holds.
constexpr int SLOTS = 5;
constexpr engine::Vec2 POPUP_SIZE{980, 1080};
constexpr engine::Vec2 CARD_SIZE{900, 420};
constexpr const char* CARD_SPRITE = "shop_offer_card";
constexpr float STRIKE_HEIGHT = 5;

// One set of measures for each host, so that the helpers below can build the popup and the card
// alike. Positions are local to the parent the helper receives. The two constants fill the fields
// by position, so a field added or moved here must change in both.
struct Look {
    float slotsY, slotPitch, slotIcon, countSize;
    float timerY, timerSize;
    float buyY;
    engine::Vec2 buySize;
    float priceSize, crossedSize;
    engine::Vec3 badgeAt;
    float messageY;
};
// Five slots at a pitch of 170 take 850 of the popup's 980 width, and at 150 they take 750 of the
// card's 900. A larger SLOTS has to fit both.
constexpr Look POPUP_LOOK{150, 170, 140, 60, -80, 52, -300, {440, 170}, 60, 46, {330, 330, 0}, 340};
constexpr Look CARD_LOOK{60, 150, 110, 52, -120, 40, -120, {300, 130}, 46, 40, {340, 130, 0}, 150};
constexpr float CARD_TIMER_X = -250;
constexpr float CARD_BUY_X = 230;

// Makes the slots with no picture or number yet and hands them to the popup in the order made. The
// items get no position here, as the grid on the row lays them out.
void AddSlots(engine::Object& parent, shop::OfferPopup& popup, const Look& look) {
    engine::Object& row = parent.AddChild("Items");
    row.SetLocalPosition({0, look.slotsY, 0});
    row.SetDepth(theme::depth::CONTENT);
    row.Add<engine::Grid>(engine::Vec2{look.slotPitch, look.slotIcon + 60});
    for (int slot = 0; slot < SLOTS; ++slot) {
        engine::Object& item = row.AddChild("Item");
        item.SetDepth(theme::depth::CONTENT);
        auto& shown = item.Add<shop::OfferItem>();
        engine::Sprite& icon = AddPicture(item, "Icon", "", {0, 20, 0}, {look.slotIcon, look.slotIcon});
        engine::Label& count = AddText(item, "Number", theme::Words::Text(""), theme::TextStyle::OnPicture,
                                       look.countSize, {look.slotIcon / 3, -look.slotIcon / 2 + 10, 0});
        // The number overlaps the icon's lower right corner, so it has to lie above the icon's
        // depth.
        count.object().SetDepth(theme::depth::CONTENT_TOP);
        shown.itemIcon = engine::RefTo(icon);
        shown.itemNumber = engine::RefTo(count);
        popup.items.push_back(engine::RefTo(shown));
    }
}

/// The two buy buttons, each with its price and a crossed full price over it.
void AddBuyButtons(engine::Object& parent, shop::OfferPopup& popup, const Look& look, float x,
                   const engine::Template& shopWindow) {
    // The pointers lead into the popup's own fields, so one loop body can build both buttons and
    // store the references for gold and for money in their right places.
    const struct {
        const char* name;
        theme::ButtonStyle style;
        engine::Ref<engine::Object>* button;
        engine::Ref<engine::Label>* price;
        engine::Ref<engine::Label>* crossed;
    } buttons[] = {{"GoldBuyButton", theme::ButtonStyle::Main, &popup.goldBuyButton, &popup.priceGoldButtonText,
                    &popup.crossedPriceGoldButtonText},
                   {"MoneyBuyButton", theme::ButtonStyle::Main, &popup.moneyBuyButton, &popup.priceMoneyButtonText,
                    &popup.crossedPriceMoneyButtonText}};
    for (const auto& kind : buttons) {
        engine::Button& button =
            theme::AddButton(parent, kind.name, kind.style, theme::Words::Text(""), look.buySize, look.priceSize);
        // Both buttons get the same x and y and so cover each other: a host can offer one of them
        // at a time.
        button.object().SetLocalPosition({x, look.buyY, 0});
        auto& buy = button.object().Add<shop::BuyOffer>();
        buy.wndShopGold = shopWindow;
        *kind.button = button.object().ref();
        // The button's own caption serves as the price and is found by its child name. With no
        // such child the popup's price reference stays as it was.
        if (auto* price = button.object().FindChild("Label"))
            *kind.price = engine::Ref<engine::Label>::Of(price->Get<engine::Label>());
        // Compared as a string_view, since == on two char pointers would compare addresses. The
        // icon's centre is 50 in from the left edge: x = -170 on the popup's 440 wide button, -100
        // on the card's 300.
        if (std::string_view(kind.name) == "GoldBuyButton")
            AddPicture(button.object(), "GoldIcon", "icon_gold_bonus", {-look.buySize.x / 2 + 50, 8, 0}, {64, 64})
                .object()
                .SetDepth(theme::depth::CONTENT_TOP);
        engine::Label& crossed =
            AddText(button.object(), "CrossedPrice", theme::Words::Text(""), theme::TextStyle::OnPicture,
                    look.crossedSize, {0, look.buySize.y / 2 + 24, 0});
        crossed.object().SetDepth(theme::depth::CONTENT_TOP);
        // A child of the crossed price, so that the line moves with it. Its length follows the
        // text size, not the text: 46 * 3 = 138 on the popup.
        AddPicture(crossed.object(), "Strike", "shop_strike", {}, {look.crossedSize * 3, STRIKE_HEIGHT})
            .object()
            .SetDepth(theme::depth::CONTENT_TOP);
        *kind.crossed = engine::RefTo(crossed);
    }
}

void AddBadge(engine::Object& parent, shop::OfferPopup& popup, engine::Vec3 at) {
    engine::Label& text = shop_parts::AddSaleBadge(parent, "Discount", "DiscountText", at);
    // AddSaleBadge returns the label, whose parent is the badge, and leaves that badge at alpha 0.
    // In an offer it starts visible instead.
    text.object().parent()->SetAlpha(1);
    popup.discountSprite = text.object().parent()->ref();
    popup.discountText = engine::RefTo(text);
}

}  // namespace

engine::Template OfferPopupTemplate() {
    return {OFFER_POPUP, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = POPUP_SIZE;
                look.title = theme::Words::Key("Offer/Title");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& popup = root.Add<shop::OfferPopup>();
                // The back key leaves the popup as its close button does.
                root.Add<core::ExitWindow>();
                AddText(parts.content, "Message", theme::Words::Key("Offer/Message"), theme::TextStyle::Body, 44,
                        {0, POPUP_LOOK.messageY, 0}, {800, 110});
                AddSlots(parts.content, popup, POPUP_LOOK);
                engine::Label& timer = AddText(parts.content, "Timer", theme::Words::Text(""), theme::TextStyle::Title,
                                               POPUP_LOOK.timerSize, {0, POPUP_LOOK.timerY, 0});
                popup.timer = engine::RefTo(timer);
                AddBuyButtons(parts.content, popup, POPUP_LOOK, 0, ShopWindowTemplate());
                AddBadge(parts.content, popup, POPUP_LOOK.badgeAt);
                popup.closeButton = parts.close->object().ref();
                const auto self = engine::RefTo(popup);
                const auto slide = engine::RefTo(parts.animation);
                // The handler outlives this builder, so it holds references that can be tested for
                // a target that is gone. While the window takes no input a tap is dropped before
                // ClosePopup or the closing slide can start.
                parts.close->onClick.push_back([self, slide] {
                    if (!slide || !slide->TakesInput()) return;
                    if (self) self->ClosePopup();
                    slide->CloseWindow(false);
                });
            }};
}

// Uses the same popup component as the window but with no frame round it, so there is no title,
// message or back-key handling, and popup.closeButton is not filled in.
engine::Template OfferCardTemplate() {
    return {OFFER_CARD, [](engine::Object& root) {
                root.SetDepth(theme::depth::CONTENT);
                auto& back = root.Add<engine::Sprite>(CARD_SPRITE, CARD_SIZE);
                back.type = engine::SpriteType::Sliced;
                auto& popup = root.Add<shop::OfferPopup>();
                AddSlots(root, popup, CARD_LOOK);
                engine::Label& timer = AddText(root, "Timer", theme::Words::Text(""), theme::TextStyle::Title,
                                               CARD_LOOK.timerSize, {CARD_TIMER_X, CARD_LOOK.timerY, 0});
                popup.timer = engine::RefTo(timer);
                // ShopWindowTemplate() makes a template and builds no window. That breaks the
                // circle in which the shop's offer page holds this card's template and the card's
                // buttons hold the shop's.
                AddBuyButtons(root, popup, CARD_LOOK, CARD_BUY_X, ShopWindowTemplate());
                AddBadge(root, popup, CARD_LOOK.badgeAt);
            }};
}

}  // namespace scene
