// The shop window: a tab bar over three pages, the gold lots with the video and the ad removal, the five sets, and
// the offers now in the shop. Lot n's objects carry the number n in their names, as the shop fills them by name.
#include <fmt/format.h>

#include <array>

#include "core/layout/button_animation.h"
#include "core/player/shop_items.h"
#include "core/windows/exit_window.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/layout/grid.h"
#include "scene/shop/shop_templates.h"
#include "scene/shop/shop_widgets.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "shop/offers/offer_popup.h"
#include "shop/window/buy_gold.h"
#include "shop/window/shop_gold.h"

namespace scene {
namespace {

using shop_parts::AddPicture;
using shop_parts::AddText;

constexpr engine::Vec2 WINDOW_SIZE{1060, 1760};
constexpr float TABS_Y = 640;
constexpr float TABS_WIDTH = 900;
constexpr float TAB_HEIGHT = 124;
constexpr float TAB_TEXT_SIZE = 44;
constexpr const char* TAB_ON = "shop_tab_on";
constexpr const char* TAB_OFF = "shop_tab_off";

// Rows run downwards from here: the row at index 2 stands at 450 - 176 * 2 = 98. A row is 164
// high, which leaves a gap of 12.
constexpr float FIRST_ROW_Y = 450;
constexpr float ROW_PITCH = 176;
constexpr engine::Vec2 ROW_SIZE{900, 164};
constexpr const char* ROW_SPRITE = "shop_lot_row";
constexpr float ICON_X = -360;
constexpr engine::Vec2 ICON_SIZE{140, 140};
constexpr float GOLD_X = -150;
constexpr float GOLD_TEXT_SIZE = 60;
constexpr engine::Vec2 GOLD_BOX{240, 80};
constexpr float NAME_Y = 40;
constexpr float NAME_TEXT_SIZE = 34;
constexpr float SET_GOLD_Y = -30;
// Moves a set's name clear of the picture. At -150 + 40 = -110 the 330 wide box starts at -275,
// right of the icon's edge at -290; without the shift it would start at -315, under the icon.
constexpr float NAME_SHIFT = 40;
constexpr engine::Vec2 NAME_BOX{330, 50};
constexpr float BUY_X = 270;
constexpr engine::Vec2 BUY_SIZE{300, 136};
constexpr float PRICE_TEXT_SIZE = 46;
constexpr engine::Vec3 SALE_AT{70, 40, 0};
constexpr engine::Vec3 BEST_AT{-360, 54, 0};
constexpr engine::Vec2 BEST_SIZE{170, 70};

constexpr float OFFER_CARDS_Y = 340;
constexpr engine::Vec2 OFFER_CELL{900, 440};

/// The pictures of the lots, by lot index.
constexpr std::array<const char*, core::SHOP_ITEM_COUNT> LOT_ICONS{
    "shop_gold_5", "shop_gold_4", "shop_gold_3", "shop_gold_2", "shop_gold_1", "shop_video",
    "shop_no_ads", "shop_set_5",  "shop_set_4",  "shop_set_3",  "shop_set_2",  "shop_set_1"};

// The pages all lie at the same place in the content. The builder hides two of them by alpha and
// gives the shop a reference to each, so that a tab can swap them.
engine::Object& AddPage(engine::Object& content, const char* name) {
    engine::Object& page = content.AddChild(name);
    page.SetDepth(theme::depth::CONTENT);
    return page;
}

/// One lot's row: its picture, its gold (or its words), its buy button with the price and its discount badge.
void AddLotRow(engine::Object& page, int lot, float y) {
    // Lots count from 0 in code and from 1 in object names and set terms: lot 3 becomes "Lot4",
    // with "BuyButton4" and "GoldNumber4".
    const int n = lot + 1;
    engine::Object& row = page.AddChild(fmt::format("Lot{}", n));
    row.SetLocalPosition({0, y, 0});
    row.SetDepth(theme::depth::CONTENT);
    auto& back = row.Add<engine::Sprite>(ROW_SPRITE, ROW_SIZE);
    back.type = engine::SpriteType::Sliced;
    AddPicture(row, "Icon", LOT_ICONS[static_cast<std::size_t>(lot)], {ICON_X, 0, 0}, ICON_SIZE);

    const bool set = lot >= core::FIRST_SET_ITEM;
    // The ad removal gives no gold, so it shows fixed words and has no "GoldNumber" child. Code
    // that looks one up by number must expect none here.
    if (lot == core::AD_REMOVAL_ITEM) {
        AddText(row, "Name", theme::Words::Key("Shop/NoAds"), theme::TextStyle::Title, NAME_TEXT_SIZE, {GOLD_X, 0, 0},
                GOLD_BOX);
    } else {
        // Starts blank until the shop fills it. In a set it drops to -30 to make room for the name
        // at 40; in a plain lot it stays in the middle of the row.
        AddText(row, fmt::format("GoldNumber{}", n), theme::Words::Text(""), theme::TextStyle::Title, GOLD_TEXT_SIZE,
                {GOLD_X, set ? SET_GOLD_Y : 0, 0}, GOLD_BOX);
        // One line that shrinks to fit, so that the gold below stays clear.
        if (set)
            AddText(row, "Name", theme::Words::Key(fmt::format("Shop/Set_{}", n)), theme::TextStyle::Body,
                    NAME_TEXT_SIZE, {GOLD_X + NAME_SHIFT, NAME_Y, 0}, NAME_BOX)
                .wrap = false;
    }
    const bool video = lot == core::VIDEO_GOLD_ITEM;
    // The video costs nothing, so its button has a fixed caption and the second style. The others
    // start blank and wait for their price.
    engine::Button& buy = theme::AddButton(
        row, fmt::format("BuyButton{}", n), video ? theme::ButtonStyle::Other : theme::ButtonStyle::Main,
        video ? theme::Words::Key("Shop/Watch") : theme::Words::Text(""), BUY_SIZE, PRICE_TEXT_SIZE);
    buy.object().SetLocalPosition({BUY_X, 0, 0});
    // Renames the caption so that the price can be found by lot number, as "MoneyNumber1" for lot
    // 0. The video's caption keeps the name "Label", so a search for prices passes it by and
    // "Watch" is not overwritten.
    if (!video)
        if (engine::Object* price = buy.object().FindChild("Label")) price->SetName(fmt::format("MoneyNumber{}", n));
    // The lot is not passed to the component; its number stands in the button's name, so the two
    // have to stay in step.
    buy.object().Add<shop::BuyGold>();
    buy.object().Add<core::ButtonAnimation>();
    // The video and the ad removal have no discount badge, so a search for "SaleIcon" with their
    // numbers finds nothing.
    if (!video && lot != core::AD_REMOVAL_ITEM)
        shop_parts::AddSaleBadge(row, fmt::format("SaleIcon{}", n), fmt::format("SaleNumber{}", n), SALE_AT);
}

// One tab: a sprite, a tap area of the same size, the toggle that swaps the sprite, and the setter
// that tells the shop which page to show. The tabs share TABS_WIDTH, 300 each.
engine::Toggle& AddTab(engine::Object& bar, shop::ShopGold& window, shop::ShopTab tab, const char* name,
                       const char* term) {
    engine::Object& object = bar.AddChild(name);
    object.SetDepth(theme::depth::CONTENT);
    auto& sprite = object.Add<engine::Sprite>(TAB_OFF, engine::Vec2{TABS_WIDTH / 3, TAB_HEIGHT});
    sprite.type = engine::SpriteType::Sliced;
    object.Add<engine::TapArea>(engine::Vec2{TABS_WIDTH / 3, TAB_HEIGHT});
    // The toggle flips first; the tab then sets all three.
    auto& toggle = object.Add<engine::Toggle>();
    toggle.onSprite = TAB_ON;
    toggle.offSprite = TAB_OFF;
    auto& setter = object.Add<shop::SetShopTab>();
    setter.tab = tab;
    setter.shop = engine::RefTo(window);
    // The box leaves 20 free on every side of the tab: 260 by 84 inside 300 by 124.
    theme::AddLabel(object, "Label", theme::Words::Key(term), theme::TextStyle::OnPicture, TAB_TEXT_SIZE,
                    {TABS_WIDTH / 3 - 40, TAB_HEIGHT - 40});
    return toggle;
}

}  // namespace

engine::Template ShopWindowTemplate() {
    return {
        SHOP_WINDOW, [](engine::Object& root) {
            theme::WindowLook look;
            look.size = WINDOW_SIZE;
            look.title = theme::Words::Key("Shop/Title");
            const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
            auto& window = root.Add<shop::ShopGold>();
            // The back key leaves the shop as its close button does; the windows below it wait for the next press.
            root.Add<core::ExitWindow>();
            window.tabsWidth = TABS_WIDTH;
            // Taken by reference handle, since parts is a local that is gone by the time the
            // button is tapped. The handler checks it and drops taps while the window takes no
            // input.
            const auto close = engine::RefTo(parts.animation);
            parts.close->onClick.push_back([close] {
                if (close && close->TakesInput()) close->CloseWindow(false);
            });

            engine::Object& bar = parts.content.AddChild("Tabs");
            bar.SetLocalPosition({0, TABS_Y, 0});
            bar.SetDepth(theme::depth::CONTENT);
            // The tabs go into this child, which has the grid, while the shop's tabsContainer
            // refers to the bar round it.
            engine::Object& cells = bar.AddChild("TabCells");
            cells.Add<engine::Grid>(engine::Vec2{TABS_WIDTH / 3, TAB_HEIGHT});
            window.tabsContainer = bar.ref();
            window.goldTab = engine::RefTo(AddTab(cells, window, shop::ShopTab::GOLD, "GoldTab", "Shop/TabGold"));
            window.magicTab = engine::RefTo(AddTab(cells, window, shop::ShopTab::MAGIC, "MagicTab", "Shop/TabSets"));
            window.offerTab = engine::RefTo(AddTab(cells, window, shop::ShopTab::OFFER, "OfferTab", "Shop/TabOffers"));
            // Matches the pages as built below: the gold page keeps its full alpha and the other
            // two start at 0. A different first tab would need both places changed.
            window.goldTab->Set(true, false);

            engine::Object& gold = AddPage(parts.content, "GoldPage");
            for (int lot = 0; lot < core::FIRST_SET_ITEM; ++lot)
                AddLotRow(gold, lot, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(lot));
            // Has to follow the loop that makes the rows. The name "Lot4" is the lot with index 3.
            // The badge starts at alpha 0 and waits for the shop to show it.
            if (engine::Object* row = gold.FindChild("Lot4")) {
                engine::Sprite& best = AddPicture(*row, "TheBestIcon4", "shop_best_badge", BEST_AT, BEST_SIZE);
                best.object().SetDepth(theme::depth::CONTENT_TOP);
                best.object().SetAlpha(0);
                AddText(best.object(), "Label", theme::Words::Key("Shop/Best"), theme::TextStyle::OnPicture, 30,
                        {0, 2, 0}, {BEST_SIZE.x - 20, BEST_SIZE.y - 16})
                    .object()
                    .SetDepth(theme::depth::CONTENT_TOP);
            }
            engine::Object& sets = AddPage(parts.content, "MagicPage");
            sets.SetAlpha(0);
            // The lot index runs on from the gold page, so that names stay unique across the
            // window, but the row starts again from the top: the first set gets 450 - 176 * 0 =
            // 450.
            for (int lot = core::FIRST_SET_ITEM; lot < core::SHOP_ITEM_COUNT; ++lot)
                AddLotRow(sets, lot, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(lot - core::FIRST_SET_ITEM));
            engine::Object& offers = AddPage(parts.content, "OfferPage");
            offers.SetAlpha(0);
            engine::Object& cards = offers.AddChild("OfferCards");
            cards.SetLocalPosition({0, OFFER_CARDS_Y, 0});
            // A cell is 20 higher than the offer card of 900 by 420, which leaves a gap between
            // two cards.
            auto& grid = cards.Add<engine::Grid>(OFFER_CELL, 1);
            grid.centred = false;
            auto& page = offers.Add<shop::SetOffersInStore>();
            page.offersContainer = cards.ref();
            // Just the template: cards are made later, one for each offer shown, and go into the
            // cards object above.
            page.offerPackPreviewPrefab = OfferCardTemplate();
            window.goldContainer = gold.ref();
            window.magicContainer = sets.ref();
            window.offersContainer = offers.ref();
        }};
}

}  // namespace scene
