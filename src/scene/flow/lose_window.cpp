// The lose window and the continue window that may come before it.
#include <array>

#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/table.h"
#include "flow/boosters/type_booster.h"
#include "flow/windows/again_level.h"
#include "flow/windows/exit_level.h"
#include "flow/windows/lose_level.h"
#include "scene/flow/level_flow.h"
#include "scene/flow/window_parts.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "shop/buy_boster.h"
#include "shop/window/buy_gold.h"

namespace scene {
namespace {

constexpr engine::Vec2 LOSE_SIZE{960, 1150};
constexpr engine::Vec2 FACE_SIZE{260, 260};
constexpr float FACE_Y = 250;
constexpr float GOAL_Y = 40;
constexpr float TEXT_SIZE = 40;
constexpr float BEST_Y = -80;
constexpr float RETRY_Y = -300;
constexpr engine::Vec2 BUTTON_SIZE{520, 152};
/// A promotion makes the frame taller, and the frame keeps its top edge: the promotion's plate fills the room that
/// opens under the parchment.
constexpr float PROMOTION_Y = -700;
// Around PROMOTION_Y the plate reaches from -845 to -555 in the content's coordinates.
constexpr engine::Vec2 PROMOTION_PLATE{840, 290};
constexpr float PROMOTION_TEXT_Y = 70;
constexpr float PROMOTION_BUY_Y = -60;
constexpr engine::Vec2 PROMOTION_BUY_SIZE{340, 120};
constexpr float PROMOTION_BUY_TEXT = 50;

constexpr engine::Vec2 CONTINUE_SIZE{1000, 1400};
// Four offers fit between the words above them and the give-up button below.
constexpr float INTRO_Y = 470;
constexpr float OFFERS_Y = -10;
constexpr engine::Vec2 OFFER_SIZE{820, 180};
constexpr engine::Vec2 OFFER_ICON{96, 96};
constexpr float OFFER_TEXT_SIZE = 34;
/// The offer's words stand between its pictures and its buy button.
constexpr float OFFER_TEXT_X = 0;
constexpr float OFFER_TEXT_WIDTH = 250;
constexpr engine::Vec2 BUY_SIZE{230, 130};
constexpr engine::Vec2 GOLD_ICON{64, 50};
constexpr float GIVE_UP_Y = -540;

/// A continue offer: its kind, the icons of what it gives and the term that says it.
struct Offer {
    // A null icon is skipped and takes no room, so an offer may have one to three pictures.
    flow::TypeBooster kind;
    std::array<const char*, 3> icons;
    const char* term;
};
// The offers are built in this order, and the window's list of packs follows it.
constexpr std::array<Offer, 6> OFFERS{{
    {flow::TypeBooster::GoOn_X5, {"booster_cards", nullptr, nullptr}, "Flow/Offer_GoOn_X5"},
    {flow::TypeBooster::GoOn_X10, {"booster_cards", "booster_cards", nullptr}, "Flow/Offer_GoOn_X10"},
    {flow::TypeBooster::GoOn_Joker, {"booster_joker", nullptr, nullptr}, "Flow/Offer_GoOn_Joker"},
    {flow::TypeBooster::GoOn_2Joker, {"booster_joker", "booster_joker", nullptr}, "Flow/Offer_GoOn_2Joker"},
    {flow::TypeBooster::GoOn_X5Joker, {"booster_cards", "booster_joker", nullptr}, "Flow/Offer_GoOn_X5Joker"},
    {flow::TypeBooster::GoOn_X5JokerFree,
     {"booster_cards", "booster_joker", "magic_card_3"},
     "Flow/Offer_GoOn_X5JokerFree"},
}};

/// Keeps the top edge of its object's sprite where the template put it while the sprite's height changes, so that a
/// frame made taller grows downwards only.
class KeepsTopEdge : public engine::Component {
  protected:
    // Notes the top edge before the height changes: at y 0, a height of 1150 gives 575. The sprite
    // must be there by now; with one added later, top_ would still be 0 and the frame would be
    // pulled to that edge.
    void Awake() override {
        if (const auto* sprite = object().Get<engine::Sprite>()) top_ = object().localPosition().y + sprite->size.y / 2;
    }
    // Works out the centre from the noted edge and the present height. If 1150 grows to 1450 with
    // the edge at 575, the centre goes to 575 - 725 = -150. A y set by other code is overruled
    // here, while x and z are left alone.
    void LateUpdate() override {
        const auto* sprite = object().Get<engine::Sprite>();
        if (!sprite) return;
        const engine::Vec3 at = object().localPosition();
        // The same edge and height give the same y, so a frame at rest isn't moved again.
        if (const float y = top_ - sprite->size.y / 2; at.y != y) object().SetLocalPosition({at.x, y, at.z});
    }

  private:
    float top_ = 0;
};

// Builds the promotion under one "ActionPanel" object and hands that object and the price label to
// the lose window, which must therefore exist already. The panel's parts are placed relative to
// it, so moving PROMOTION_Y moves them together.
void AddPromotion(engine::Object& content, flow::LoseLevel& lose, float width) {
    engine::Object& action = content.AddChild("ActionPanel");
    action.SetLocalPosition({0, PROMOTION_Y, 0});
    lose.action = action.ref();
    engine::Object& plate = action.AddChild("Plate");
    plate.Add<engine::Sprite>(theme::sprite::PARCHMENT, PROMOTION_PLATE).type = engine::SpriteType::Sliced;
    plate.SetDepth(theme::depth::CONTENT);
    engine::Label& offer = theme::AddLabel(action, "ActionStoreStartWnd", theme::Words::Key("Flow/Promotion"),
                                           theme::TextStyle::Body, TEXT_SIZE * 0.9f, {width / 2, 80});
    // The words and the price stand at mirrored places: a width of 800 puts them at -160 and 160.
    offer.object().SetLocalPosition({-width / 4 + 40, PROMOTION_TEXT_Y, 0});
    engine::Label& price = theme::AddLabel(action, "MoneyNumberStartWnd", theme::Words::Text(""),
                                           theme::TextStyle::Title, TEXT_SIZE, {width / 2 - 80, 80});
    price.object().SetLocalPosition({width / 4 - 40, PROMOTION_TEXT_Y, 0});
    lose.price = engine::RefTo(price);
    // The promotion's calculation points the shop's buy button at the promoted item.
    engine::Button& buy = theme::AddButton(action, "ActionBuyStartWnd", theme::ButtonStyle::Main,
                                           theme::Words::Key("Action/Buy"), PROMOTION_BUY_SIZE, PROMOTION_BUY_TEXT);
    buy.object().SetLocalPosition({0, PROMOTION_BUY_Y, 0});
    buy.object().Add<shop::BuyGold>();
    // Goes through a handle, so the button does nothing once the lose window's component is gone.
    buy.onClick.push_back([handle = engine::RefTo(lose)] {
        if (flow::LoseLevel* open = handle.TryGet()) open->BuySpecialOffer();
    });
    // Hidden as built; lose.action is the lose window's way to the panel.
    action.SetActive(false);
}

// Sets up the frame first, since the content's width comes from it, then the component, then the
// parts whose handles the component keeps. The retry button gets its own component, which holds
// this window and the templates it may open.
void BuildLose(engine::Object& root, const FlowWindows& windows) {
    theme::WindowLook look;
    look.size = LOSE_SIZE;
    look.title = theme::Words::Text(" ");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    if (parts.title) parts.title->object().SetName("TitleLoseLevel");
    auto& lose = root.Add<flow::LoseLevel>();
    lose.lvl = 1;
    const float width = parts.contentSize.x;
    engine::Object& face = parts.content.AddChild("LoseFace");
    face.Add<engine::Sprite>("ava_loose", FACE_SIZE);
    face.SetLocalPosition({0, FACE_Y, 0});
    face.SetDepth(theme::depth::CONTENT_TOP);
    flow_parts::AddLine(parts.content, "InfoLoseDescription", theme::Words::Text(""), GOAL_Y, TEXT_SIZE, {width, 120});
    flow_parts::AddValueLine(parts.content, "Flow/Best", "BestResult", BEST_Y, width * 0.8f);
    AddPromotion(parts.content, lose, width);
    engine::Button& retry = theme::AddButton(parts.content, "AgainButton", theme::ButtonStyle::Main,
                                             theme::Words::Key("Flow/Retry"), BUTTON_SIZE);
    retry.object().SetLocalPosition({0, RETRY_Y, 0});
    auto& again = retry.object().Add<flow::AgainLevel>();
    // This window itself, not a template: the retry button acts on the copy it stands in.
    again.wndLoseLevel = root.ref();
    again.wndBuyLife = windows.outside.buyLife;
    again.wndStartLevel = windows.startLevel;
    lose.againButton = retry.object().ref();
    // The path must match the names BuildWindowFrame gives its objects; otherwise bg stays unset
    // and nothing holds the top edge. KeepsTopEdge comes after the frame has its sprite, as it
    // measures that sprite when it wakes.
    if (engine::Object* frame = parts.popup.FindChild("Panel/Frame")) {
        lose.bg = engine::RefTo(*frame->Get<engine::Sprite>());
        frame->Add<KeepsTopEdge>();
    }
    if (parts.close)
        parts.close->onClick.push_back([handle = engine::RefTo(lose)] {
            if (flow::LoseLevel* open = handle.TryGet()) open->ExitWindow();
        });
}

// Makes one offer as a pack named after its kind: plate, icons, words and buy button from left to
// right. All offers share the same seller component and differ by the kind given to it.
void AddOffer(engine::Object& list, const Offer& offer, flow::ExitLevel& window, const engine::Template& shop) {
    engine::Object& pack = list.AddChild(std::string(flow::KindOf(offer.kind).name));
    engine::Object& plate = pack.AddChild("Plate");
    plate.Add<engine::Sprite>("flow_offer_plate", OFFER_SIZE).type = engine::SpriteType::Sliced;
    plate.SetDepth(theme::depth::CONTENT);
    // The step is 0.8 of an icon, so neighbours overlap a little: the centres are -333.2, -256.4
    // and -179.6. A third icon ends at -131.6, just before the words, which start at -125. A wider
    // step or a fourth icon would run into them.
    float x = -OFFER_SIZE.x / 2 + OFFER_ICON.x * 0.8f;
    for (const char* icon : offer.icons) {
        if (!icon) continue;
        engine::Object& shown = pack.AddChild("Icon");
        shown.Add<engine::Sprite>(icon, OFFER_ICON);
        shown.SetLocalPosition({x, 0, 0});
        shown.SetDepth(theme::depth::CONTENT_TOP);
        x += OFFER_ICON.x * 0.8f;
    }
    engine::Label& text = theme::AddLabel(pack, "Text", theme::Words::Key(offer.term), theme::TextStyle::Body,
                                          OFFER_TEXT_SIZE, {OFFER_TEXT_WIDTH, OFFER_SIZE.y - 30});
    text.object().SetLocalPosition({OFFER_TEXT_X, 0, 0});
    engine::Button& buy =
        theme::AddButton(pack, "BuyButton", theme::ButtonStyle::Main, theme::Words::Text(""), BUY_SIZE);
    // The button keeps 10 from the plate's right edge: its centre is 410 - 115 - 10 = 285, and it
    // covers 170 to 400. The words end at 125.
    buy.object().SetLocalPosition({OFFER_SIZE.x / 2 - BUY_SIZE.x / 2 - 10, 0, 0});
    auto& seller = buy.object().Add<shop::BuyBoster>();
    seller.booster = offer.kind;
    seller.wndShopGold = shop;
    // The button's own label shows the price, beside a gold bar.
    if (auto* label = buy.object().GetInChildren<engine::Label>(true)) {
        seller.numberGold = engine::RefTo(*label);
        // Only x changes, to make room for the gold bar on the left; the y that the button's style
        // chose is kept.
        label->object().SetLocalPosition({28, label->object().localPosition().y, 0});
    }
    engine::Object& gold = buy.object().AddChild("GoldIcon");
    gold.Add<engine::Sprite>("gold_bar", GOLD_ICON);
    // The bar's centre is -115 + 32 + 24 = -59, so it covers -91 to -27 of the button.
    gold.SetLocalPosition({-BUY_SIZE.x / 2 + GOLD_ICON.x / 2 + 24, 8, 0});
    gold.SetDepth(theme::depth::CONTENT_TOP + 2);
    // The window reaches the offers through this list, so a pack left out would be beyond its
    // control.
    window.packs.push_back(pack.ref());
}

// Builds every offer in the table each time the window opens. The give-up button and the frame's
// close button both call ExitLevelWindow, so closing the window counts as giving up.
void BuildContinue(engine::Object& root, const FlowWindows& windows) {
    theme::WindowLook look;
    look.size = CONTINUE_SIZE;
    look.title = theme::Words::Key("Flow/ContinueTitle");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    // Must come before the offers, as AddOffer adds each pack to this component's list.
    auto& window = root.Add<flow::ExitLevel>();
    const float width = parts.contentSize.x;
    flow_parts::AddLine(parts.content, "ContinueText", theme::Words::Key("Flow/ContinueText"), INTRO_Y, 40,
                        {width, 140});
    engine::Object& list = parts.content.AddChild("Offers");
    list.SetLocalPosition({0, OFFERS_Y, 0});
    list.Add<engine::Table>(1, engine::Vec2{0, 12});
    for (const Offer& offer : OFFERS)
        AddOffer(list, offer, window, windows.outside.shopGold);
    engine::Button& giveUp = theme::AddButton(parts.content, "GiveUpButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("Flow/GiveUp"), BUTTON_SIZE);
    giveUp.object().SetLocalPosition({0, GIVE_UP_Y, 0});
    const auto handle = engine::RefTo(window);
    giveUp.onClick.push_back([handle] { handle->ExitLevelWindow(); });
    if (parts.close) parts.close->onClick.push_back([handle] { handle->ExitLevelWindow(); });
}

}  // namespace

// The builder keeps its own copy of the windows as they are at this call. The start window's
// template must be filled in before, as BuildLevelFlow does, or the retry button would get an
// empty one.
engine::Template LoseWindow(const FlowWindows& windows) {
    return {"LoseLevelWindow", [windows](engine::Object& root) { BuildLose(root, windows); }};
}

// Keeps a copy too, of which the builder uses only the gold shop.
engine::Template ContinueWindow(const FlowWindows& windows) {
    return {"ContinueLevelWindow", [windows](engine::Object& root) { BuildContinue(root, windows); }};
}

}  // namespace scene
