/*
 * Turns the promotion slots "0" and "1" into what the open window shows and what analytics
 * reports. ScanPromotions condenses both slots and the shop arrays into one summary, which decides
 * between a general badge for several promoted items and a detailed one for a single item. Badge
 * then writes each part by object name, so the same code serves windows that have only some of the
 * parts. The item index in the summary must fit the shop arrays, because lot, gold and price text
 * are all taken by it.
 */
#include <fmt/format.h>

#include "core/player/promotion_prices.h"
#include "core/player/social_manager.h"
#include "core/roles/shop_item_button.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"

namespace core {
namespace {

/// A slot that the start-up has not made yet holds no promotion.
ActionData NoPromotion() {
    ActionData none;
    none.Code = ActionCode::None;
    return none;
}
const ActionData NO_PROMOTION = NoPromotion();

/// Names of the sets in the "Store/" terms and in the analytics, by shop item from the first set on.
constexpr std::array<std::string_view, SHOP_ITEM_COUNT - FIRST_SET_ITEM> SET_NAMES{
    "Ultimatum", "ReliableOption", "SensibleApproach", "StandardSet", "NewbieSet"};
// Items 0 to 4 are reported to analytics as a number of gold bars when their price is cut.
constexpr int LAST_GOLD_PACK = 4;

/// How the gold badge of one item with more gold is laid out over the template.
constexpr engine::Vec3 MORE_GOLD_INFO_SHIFT{-8, 23, 0};
constexpr engine::Vec3 MORE_GOLD_ICON_SHIFT{0, -15, 0};
constexpr float MORE_GOLD_ICON_SCALE = 0.8f;

constexpr std::string_view BEGINNER_WINDOW = "ActionWindowBeginer(Clone)";
constexpr std::string_view BEGINNER_PANEL = "ActionBeginner";
constexpr std::string_view MONEY_PLACEHOLDER = "{money}";

// The first set item maps to entry 0, "Ultimatum", and the next to "ReliableOption". Items before
// the sets get an empty name; the item must be below SHOP_ITEM_COUNT to stay inside the table.
std::string_view SetName(int item) {
    return item >= FIRST_SET_ITEM ? SET_NAMES[item - FIRST_SET_ITEM] : std::string_view();
}

// The sign is passed apart from the number, so the percent has to be non-negative: '-' and 30 give
// "-30%".
std::string Percent(char sign, int percent) {
    return fmt::format("{}{}%", sign, percent);
}

std::string Translate(std::string_view term) {
    return engine::LocalizationStore::Instance().GetTermTranslation(term);
}

/// Writes the parts of the open window's badge, found by name among the active objects; absent ones are skipped.
class Badge {
  public:
    explicit Badge(const engine::Scene& scene) : scene_(scene) {}

    void Text(std::string_view name, std::string text) const {
        if (auto* label = Component<engine::Label>(name)) label->text = std::move(text);
    }
    /// The badge parts are hidden in the templates until shown.
    void Show(std::string_view name) const {
        if (auto* object = scene_.Find(name)) object->SetAlpha(1);
    }
    // The shift is added to the object's present position, so it depends on where the template put
    // the part.
    void Move(std::string_view name, engine::Vec3 by) const {
        if (auto* object = scene_.Find(name)) object->SetLocalPosition(object->localPosition() + by);
    }
    void Scale(std::string_view name, float scale) const {
        if (auto* object = scene_.Find(name)) object->SetLocalScale(scale);
    }
    // Lot and index are set together and must describe the same item, as the button holds both.
    void PointBuyButton(std::string_view name, const std::string& lot, int index) const {
        if (auto* button = Component<ShopItemButton>(name)) {
            button->lot = lot;
            button->index = index;
        }
    }
    bool Exists(std::string_view name) const { return scene_.Find(name) != nullptr; }

  private:
    template <class T>
    T* Component(std::string_view name) const {
        auto* object = scene_.Find(name);
        return object ? object->Get<T>() : nullptr;
    }

    // Held by reference, so a Badge must not outlive its scene; here it lives for one call.
    const engine::Scene& scene_;
};

}  // namespace

void SocialManager::ActionCalculation(engine::Object* action) {
    // Looks up with find, so asking for a slot that is absent does not add an empty one to the
    // map.
    const auto slot = [this](const std::string& key) -> const core::ActionData& {
        const auto found = ActionData.find(key);
        return found == ActionData.end() ? NO_PROMOTION : found->second;
    };
    const core::ActionData& slot0 = slot("0");
    const core::ActionData& slot1 = slot("1");
    const PromotionBadge promoted = ScanPromotions(slot0, slot1, itemsGold, itemsPrice);
    // With nothing promoted the action object keeps its state, and no label or analytics value is
    // touched.
    if (promoted.count == 0) return;
    if (action) action->SetActive(true);

    const Badge badge(scene());
    core::Analytics* report = analytics.TryGet();
    // Without an analytics object the value is dropped; with one, a later call replaces the
    // earlier text.
    const auto report_goods = [report](std::string goods) {
        if (report) report->goodsSale = std::move(goods);
    };
    const auto report_price = [report](std::string price) {
        if (report) report->priceSale = std::move(price);
    };

    // Several items share one badge, so no single price, lot or set name can be shown. Both
    // percents go to the same label and the plus is written last: with recMinus 20 and recPlus 50
    // it ends as "+50%".
    if (promoted.count > 1) {
        badge.Show("ActionStoreStartWnd");
        badge.Show("ActionTotalIcon");
        if (promoted.recMinus != 0) badge.Text("ActionPercentStartWnd", Percent('-', promoted.recMinus));
        if (promoted.recPlus != 0) badge.Text("ActionPercentStartWnd", Percent('+', promoted.recPlus));
        badge.Show("ActionIconGoldStartWnd");
        report_goods("Discount on all products");
        report_price(Percent('-', promoted.recMinus));
        return;
    }

    const int e = promoted.recIndex;
    const PriceTexts* prices = priceTexts.TryGet();
    const auto price_text = [prices, e](int percent) { return prices ? prices->PriceLocalize(e, percent) : ""; };
    // The scan may give no new price, and the label is then written with an empty text. Percent 0
    // below asks for the price without a change, shown as the old one.
    const std::string newPriceText = promoted.newPricePercent ? price_text(*promoted.newPricePercent) : "";
    const std::string oldPriceText = price_text(0);
    const std::string goldBars = fmt::format("{} gold bars", itemsGold[e]);
    const std::string_view setName = SetName(e);

    badge.Text("MoneyNumberStartWnd", newPriceText);
    badge.Show("ActionBuyStartWnd");
    badge.PointBuyButton("ActionBuyStartWnd", itemsLot[e], e);

    if (promoted.recMinus != 0) {
        // Either slot can make this a beginner offer. The order of the cases matters: a set is
        // shown by its name even then, the beginner window comes next, then the beginner panel
        // passed in as the action, and all else gets the plain gold badge.
        const bool beginner = slot0.type == TypeAction::Beginner || slot1.type == TypeAction::Beginner;
        if (e >= FIRST_SET_ITEM) {
            badge.Text("ActionPercentStartWnd", Percent('-', promoted.recMinus));
            badge.Text("ActionInfoStartWnd", Translate(fmt::format("Store/{}", setName)));
            report_goods(std::string(setName));
        } else if (beginner && badge.Exists(BEGINNER_WINDOW)) {
            std::string info = Translate("Store/ActionInfo");
            // Only the first placeholder is replaced, so "Only {money}!" with a price of "$1"
            // reads "Only $1!". A translation without it is shown as it stands.
            if (const auto at = info.find(MONEY_PLACEHOLDER); at != info.npos)
                info.replace(at, MONEY_PLACEHOLDER.size(), newPriceText);
            badge.Text("ActionInfoStartWnd", std::move(info));
            badge.Text("ActionInfoGoldStartWnd", IntText(itemsGold[e]));
        } else if (beginner && action && action->name() == BEGINNER_PANEL) {
            badge.Show("ActionBeginnerBuy");
            badge.PointBuyButton("ActionBeginnerBuy", itemsLot[e], e);
            badge.Text("ActionBeginnerGold", IntText(itemsGold[e]));
            badge.Text("ActionBeginnerOldPrice", oldPriceText);
            badge.Text("ActionBeginnerMoney", newPriceText);
        } else {
            badge.Text("ActionPercentStartWnd", Percent('-', promoted.recMinus));
            badge.Show("ActionIconGoldStartWnd");
            badge.Text("ActionInfoGoldStartWnd", IntText(itemsGold[e]));
        }
        // The steps from here on are shared by all the cases above; parts that the open window
        // lacks are skipped by Badge.
        if (e <= LAST_GOLD_PACK) report_goods(goldBars);
        badge.Show("ActionInfoStartWnd");
        badge.Text("ActionOldPriceStartWnd", oldPriceText);
        badge.Show("ActionOldPriceStartWnd");
        // A single item reports its sale price as a plain number, not the localized text on the
        // label and not a percent as for several items.
        report_price(FloatText(promoted.salePrice));
    }

    if (promoted.recPlus != 0) {
        badge.Text("ActionPercentStartWnd", Percent('+', promoted.recPlus));
        if (e >= FIRST_SET_ITEM) {
            badge.Text("ActionInfoStartWnd", Translate(fmt::format("Store/{}", setName)));
            report_goods(std::string(setName));
        } else {
            // The gold amount goes into the info label, which a price cut uses for words. Label
            // and icon are therefore moved apart, the label up by 23 and the icon down by 15, and
            // the icon is shrunk to 0.8.
            badge.Text("ActionInfoStartWnd", IntText(promoted.recGold));
            badge.Show("ActionIconGoldStartWnd");
            badge.Move("ActionInfoStartWnd", MORE_GOLD_INFO_SHIFT);
            badge.Move("ActionIconGoldStartWnd", MORE_GOLD_ICON_SHIFT);
            badge.Scale("ActionIconGoldStartWnd", MORE_GOLD_ICON_SCALE);
            report_goods(goldBars);
        }
        badge.Show("ActionInfoStartWnd");
    }
}

}  // namespace core
