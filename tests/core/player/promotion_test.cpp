/*
 * Checks the promotion arithmetic, the scan that picks the item to advertise, and the badge that
 * shows it. ScanPromotions takes two promotion slots with the shop's gold and prices, and gives
 * the count of promoted items and the figures of one of them. The badge tests put the slots into
 * the store under "0" and "1", run ActionCalculation on a window built of hidden parts, and read
 * back labels, visibility, the buy button and the analytics fields. Parts start with alpha 0 and
 * labels with the text "template", so an untouched part can be told from a filled one.
 */
#include "core/player/promotion_prices.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/roles/shop_item_button.h"
#include "engine/localization/localization_store.h"
#include "engine/widgets/drawing/label.h"
#include "player_fixture.h"

namespace core {
namespace {

// Builds a slot whose general factor is 1, with factors just for the listed item indices. An item
// without a factor counts as not promoted, so Slot("105") alone promotes nothing.
ActionData Slot(std::string_view code, std::initializer_list<std::pair<int, float>> factors = {},
                TypeAction type = TypeAction::Normal) {
    ActionData slot;
    slot.Code = code;
    slot.Koef = 1;
    slot.type = type;
    for (const auto& [item, k] : factors)
        slot.Koefs[item] = k;
    return slot;
}

TEST(PromotionArithmetic, WorksInSinglePrecisionAndRoundsHalvesToEven) {
    // 0.7f × 100 is exactly 70 in floats; in doubles it is 69.99999 and would give 31.
    EXPECT_EQ(MinusPercent(0.7f), 30);
    EXPECT_EQ(MinusPercent(0.8f), 20);
    EXPECT_EQ(MinusPercent(0.5f), 50);
    EXPECT_EQ(MinusPercent(1.0f), 0);
    // 25 × 1.5 = 37.5 goes to the even 38; 1500 × 1.125 = 1687.5 to 1688; 112.5 to 112.
    EXPECT_EQ(PromotedGold(1.5f, 25), 38);
    EXPECT_EQ(PromotedGold(1.125f, 1500), 1688);
    // 1.125 is 12.5 percent more, and the half goes to the even 12, not to 13.
    EXPECT_EQ(PlusPercent(1.125f), 12);
    EXPECT_EQ(PlusPercent(1.5f), 50);
    EXPECT_EQ(PromotedGold(0.8f, 1500), 1200);
    EXPECT_EQ(fmt::format("{:.7g}", PromotedPrice(0.7f, 12.99f)), "9.09");
    // The price is rounded to two decimals: 3.99 × 0.5 = 1.995 becomes 2.00, which the format
    // prints as "2". Likewise 12.99 × 0.7 = 9.093 becomes 9.09.
    EXPECT_EQ(fmt::format("{:.7g}", PromotedPrice(0.5f, 3.99f)), "2");
}

TEST(PromotionScan, FindsThePromotedItemsAndStopsAtTheFirstThatDiffers) {
    const ActionData none = Slot(ActionCode::None);
    const struct {
        std::string_view name;
        ActionData slot0, slot1;
        int count, recIndex, recPlus, recMinus, recGold;
    } cases[] = {
        {"both slots empty", none, none, 0, 0, 0, 0, 0},
        {"more gold on one pack", Slot("105", {{0, 1.125f}}), none, 1, 0, 12, 0, 1688},
        {"two packs cheaper alike", Slot("104", {{0, 0.8f}, {1, 0.8f}}), none, 2, 1, 0, 20, 480},
        {"two packs cheaper unlike", Slot("104", {{0, 0.8f}, {1, 0.5f}}), none, 2, 0, 0, 20, 1200},
        {"104 reaches only the first two", Slot("104", {{2, 0.5f}, {7, 0.5f}}), none, 0, 0, 0, 0, 0},
        {"one set cheaper", none, Slot("102", {{9, 0.7f}}), 1, 9, 0, 30, 105},
        {"factors of one", Slot("105"), Slot("102"), 0, 0, 0, 0, 0},
        {"video and ad removal never count", Slot("105", {{5, 2.f}, {6, 2.f}}), none, 0, 0, 0, 0, 0},
        {"105 first hides 104", Slot("105", {{11, 1.5f}}), Slot("104", {{0, 0.5f}}), 1, 11, 50, 0, 38},
        {"104 in slot 1 when slot 0 has none", Slot("103", {{0, 0.5f}}), Slot("104", {{1, 0.5f}}), 1, 1, 0, 50, 300},
        {"102 on top of 105", Slot("105", {{3, 1.5f}}), Slot("102", {{3, 0.8f}}), 1, 3, 50, 20, 72},
    };
    const ShopGold gold = ShopItemGold();
    const ShopPrices prices = ShopItemPrices();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PromotionBadge badge = ScanPromotions(c.slot0, c.slot1, gold, prices);
        EXPECT_EQ(badge.count, c.count);
        // With nothing promoted the record has no item to describe, so the remaining columns of
        // such a row are not compared.
        if (c.count == 0) continue;
        EXPECT_EQ(badge.recIndex, c.recIndex);
        EXPECT_EQ(badge.recPlus, c.recPlus);
        EXPECT_EQ(badge.recMinus, c.recMinus);
        EXPECT_EQ(badge.recGold, c.recGold);
    }
}

TEST(PromotionScan, TheSalePriceOfOnePromotedItemIsItsOwn) {
    const PromotionBadge badge =
        ScanPromotions(Slot(ActionCode::None), Slot("102", {{9, 0.7f}}), ShopItemGold(), ShopItemPrices());
    ASSERT_EQ(badge.count, 1);
    EXPECT_EQ(fmt::format("{:.7g}", badge.salePrice), "9.09");
    // This percent goes to the price text as its second argument, which is why the badge test for
    // the same slot reads "price9-30".
    EXPECT_EQ(badge.newPricePercent, 30);
}

class FixedPrices : public PriceTexts {
  public:
    // Puts both arguments into the text, so that a label shows which item and which percent it was
    // filled for. A percent of 0 stands for the old price.
    std::string PriceLocalize(int i, int koef) const override { return fmt::format("price{}-{}", i, koef); }
};

/// The promotion badge of a window, each part hidden until shown.
class PromotionBadgeTest : public testing::PlayerTest {
  protected:
    PromotionBadgeTest() {
        player().analytics = engine::RefTo(scene.Create("Analytics").Add<Analytics>());
        player().priceTexts = engine::RefTo(scene.Create("Prices").Add<FixedPrices>());
        // The badge replaces {money} with the price text, so "Only {money}!" turns into "Only
        // price1-50!" for item 1 at half price.
        engine::LocalizationStore::Instance().AddLanguage(
            "English", {{"Store/SensibleApproach", "Sensible approach"}, {"Store/ActionInfo", "Only {money}!"}});
        engine::Object& window = scene.Create("StartLevelWindow(Clone)");
        for (const std::string_view label :
             {"MoneyNumberStartWnd", "ActionPercentStartWnd", "ActionInfoStartWnd", "ActionInfoGoldStartWnd",
              "ActionOldPriceStartWnd", "ActionBeginnerGold", "ActionBeginnerOldPrice", "ActionBeginnerMoney"})
            Hidden(window, label).Add<engine::Label>("template");
        for (const std::string_view picture : {"ActionIconGoldStartWnd", "ActionStoreStartWnd", "ActionTotalIcon"})
            Hidden(window, picture);
        for (const std::string_view buy : {"ActionBuyStartWnd", "ActionBeginnerBuy"})
            Hidden(window, buy).Add<ShopItemButton>();
        // The panel is switched off rather than made transparent, because the tests look at its
        // active flag to see whether the badge came up.
        panel = &window.AddChild("ActionPanel");
        panel->SetActive(false);
    }
    // Adds a part with alpha 0. Shown() asks for an alpha of exactly 1, so a part counts as shown
    // once the badge has made it fully opaque.
    engine::Object& Hidden(engine::Object& window, std::string_view name) {
        engine::Object& part = window.AddChild(std::string(name));
        part.SetAlpha(0);
        return part;
    }
    // Both slots are replaced on each call, so nothing is left of an earlier promotion in them.
    // The window itself is not reset, and a second call in the same test works on parts the first
    // has already changed.
    void Promote(ActionData slot0, ActionData slot1) {
        player().ActionData["0"] = std::move(slot0);
        player().ActionData["1"] = std::move(slot1);
        player().ActionCalculation(panel);
    }
    std::string Text(std::string_view name) const { return scene.Find(name)->Get<engine::Label>()->text; }
    bool Shown(std::string_view name) const { return scene.Find(name)->alpha() == 1; }
    const ShopItemButton& Buy(std::string_view name) const { return *scene.Find(name)->Get<ShopItemButton>(); }
    const Analytics& Report() const { return *scene.Find("Analytics")->Get<Analytics>(); }

    engine::Object* panel = nullptr;
};

TEST_F(PromotionBadgeTest, NothingChangesWithoutAPromotedItem) {
    // Three ways to promote nothing: no code, a known code without factors, and code 103, whose
    // factor of 2 the scan does not count.
    for (const auto& slot : {Slot(ActionCode::None), Slot("105"), Slot("103", {{0, 2.f}})}) {
        Promote(slot, Slot(ActionCode::None));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(Text("ActionPercentStartWnd"), "template");
        EXPECT_FALSE(Shown("ActionBuyStartWnd"));
        EXPECT_EQ(Report().goodsSale, "");
        EXPECT_EQ(Report().priceSale, "");
    }
}

TEST_F(PromotionBadgeTest, MoreGoldOnOnePackShowsTheNewAmountBesideTheIcon) {
    // The badge moves the label and the icon relative to where they stand, so both places are read
    // before the promotion runs.
    const engine::Vec3 info = scene.Find("ActionInfoStartWnd")->localPosition();
    const engine::Vec3 icon = scene.Find("ActionIconGoldStartWnd")->localPosition();
    Promote(Slot("105", {{0, 1.125f}}), Slot(ActionCode::None));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Text("ActionPercentStartWnd"), "+12%");
    EXPECT_EQ(Text("ActionInfoStartWnd"), "1688");
    EXPECT_TRUE(Shown("ActionInfoStartWnd"));
    EXPECT_TRUE(Shown("ActionIconGoldStartWnd"));
    EXPECT_EQ(scene.Find("ActionInfoStartWnd")->localPosition(), (info + engine::Vec3{-8, 23, 0}));
    EXPECT_EQ(scene.Find("ActionIconGoldStartWnd")->localPosition(), (icon + engine::Vec3{0, -15, 0}));
    EXPECT_EQ(scene.Find("ActionIconGoldStartWnd")->localScale(), (engine::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(Buy("ActionBuyStartWnd").lot, "GooglePlay_gold_1");
    EXPECT_EQ(Buy("ActionBuyStartWnd").index, 0);
    EXPECT_EQ(Text("MoneyNumberStartWnd"), "");
    // Analytics gets the pack's normal amount of 1500, while the label shows the raised 1688.
    EXPECT_EQ(Report().goodsSale, "1500 gold bars");
}

TEST_F(PromotionBadgeTest, SeveralItemsShowTheStoreBadgeWithTheFirstPercent) {
    Promote(Slot("104", {{0, 0.8f}, {1, 0.5f}}), Slot(ActionCode::None));
    EXPECT_TRUE(Shown("ActionStoreStartWnd"));
    EXPECT_TRUE(Shown("ActionTotalIcon"));
    EXPECT_TRUE(Shown("ActionIconGoldStartWnd"));
    // The packs are 20 and 50 percent cheaper, and the scan stays at the first, so the badge says
    // -20%. With several items there is no single price, and analytics gets the percent text in
    // its place.
    EXPECT_EQ(Text("ActionPercentStartWnd"), "-20%");
    EXPECT_FALSE(Shown("ActionBuyStartWnd"));
    EXPECT_EQ(Report().goodsSale, "Discount on all products");
    EXPECT_EQ(Report().priceSale, "-20%");
}

TEST_F(PromotionBadgeTest, OneCheaperSetReportsItsOwnPrice) {
    Promote(Slot(ActionCode::None), Slot("102", {{9, 0.7f}}));
    EXPECT_EQ(Text("ActionPercentStartWnd"), "-30%");
    EXPECT_EQ(Text("ActionInfoStartWnd"), "Sensible approach");
    EXPECT_EQ(Text("MoneyNumberStartWnd"), "price9-30");
    EXPECT_EQ(Text("ActionOldPriceStartWnd"), "price9-0");
    EXPECT_TRUE(Shown("ActionOldPriceStartWnd"));
    EXPECT_TRUE(Shown("ActionInfoStartWnd"));
    EXPECT_EQ(Buy("ActionBuyStartWnd").lot, "GooglePlay_sensible_approach");
    EXPECT_EQ(Report().goodsSale, "SensibleApproach");
    // 12.99 × 0.7, not the 3.99 of the last item scanned.
    EXPECT_EQ(Report().priceSale, "9.09");
}

// The beginner type together with a panel named "ActionBeginner" fills the beginner labels and
// leaves the ordinary percent label alone. The gold shown is the full 600, although the scan's own
// figure for this factor would be 300, since here the discount belongs to the price.
TEST_F(PromotionBadgeTest, ABeginnerPackDiscountFillsTheBeginnerPanelOrTheBeginnerWindow) {
    panel->SetName("ActionBeginner");
    Promote(Slot("104", {{1, 0.5f}}, TypeAction::Beginner), Slot(ActionCode::None));
    EXPECT_TRUE(Shown("ActionBeginnerBuy"));
    EXPECT_EQ(Buy("ActionBeginnerBuy").lot, "GooglePlay_gold_2");
    EXPECT_EQ(Buy("ActionBeginnerBuy").index, 1);
    EXPECT_EQ(Text("ActionBeginnerGold"), "600");
    EXPECT_EQ(Text("ActionBeginnerOldPrice"), "price1-0");
    EXPECT_EQ(Text("ActionBeginnerMoney"), "price1-50");
    EXPECT_EQ(Text("ActionPercentStartWnd"), "template");
    EXPECT_EQ(Report().goodsSale, "600 gold bars");
    EXPECT_EQ(Report().priceSale, "19.99");

    // With this window in the scene the same promotion also writes the info and gold labels, using
    // the translated sentence around the price.
    scene.Create("ActionWindowBeginer(Clone)");
    Promote(Slot("104", {{1, 0.5f}}, TypeAction::Beginner), Slot(ActionCode::None));
    EXPECT_EQ(Text("ActionInfoStartWnd"), "Only price1-50!");
    EXPECT_EQ(Text("ActionInfoGoldStartWnd"), "600");
}

TEST_F(PromotionBadgeTest, WorksWithoutThePanelAndWithoutTheShopOrAnalytics) {
    player().analytics = nullptr;
    player().priceTexts = nullptr;
    player().ActionData["0"] = Slot("102", {{2, 0.5f}});
    player().ActionData["1"] = Slot(ActionCode::None);
    // The percent comes from the scan alone and still appears without a panel. The price text
    // needs the missing shop, so its label becomes empty instead of keeping "template".
    player().ActionCalculation(nullptr);
    EXPECT_EQ(Text("ActionPercentStartWnd"), "-50%");
    EXPECT_EQ(Text("MoneyNumberStartWnd"), "");
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

}  // namespace
}  // namespace core
