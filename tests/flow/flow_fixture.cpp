#include "flow/flow_fixture.h"

#include <fmt/format.h>

#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/table.h"
#include "flow/roles/gold_shop.h"
#include "table/undo_move.h"

namespace flow::testing {
namespace {

// Serves both the sprite and the tap area, so what is seen and what can be tapped have the same
// size.
constexpr engine::Vec2 BUTTON_SIZE{128, 128};
// Twelve more than the button's width, so neighbouring tap areas do not overlap.
constexpr float BUTTON_PITCH = 140;

/// The shop as its window is found by its component.
class Shop : public GoldShop {};

// The position is local to the parent: booster buttons inherit the row's -792, while magic buttons
// give their own height on the screen's object.
engine::Object& Button(engine::Object& parent, std::string name, float x, float y) {
    engine::Object& button = parent.AddChild(std::move(name));
    button.Add<engine::Sprite>("booster_button", BUTTON_SIZE);
    button.Add<engine::TapArea>(BUTTON_SIZE);
    button.Add<engine::Button>();
    button.SetLocalPosition({x, y, 0});
    button.SetDepth(2000);
    return button;
}

// Returns the component, not the child; a caller that needs the object itself goes on through
// object().ref(), as the Info and Tick fields do.
template <class T>
engine::Ref<T> ChildWith(engine::Object& parent, std::string name, bool active = true) {
    engine::Object& child = parent.AddChild(std::move(name));
    child.SetActive(active);
    return engine::RefTo(child.Add<T>());
}

}  // namespace

// The plain window is built into this root and the shop component added on top, so an opened shop
// is listed as "ShopGoldWindow(Clone)".
engine::Template FlowTest::ShopTemplate() {
    return {SHOP, [](engine::Object& root) {
                Window("").build(root);
                root.Add<Shop>();
            }};
}

// The bool is left out of the note, so two calls that differ only in it look the same to a test.
engine::Routine NotingServer::UpdateData(int level, int stars, int points, bool) {
    requests.push_back(fmt::format("UpdateData {} {} {}", level, stars, points));
    co_return;
}

engine::Routine NotingServer::SelectData(int level) {
    requests.push_back(fmt::format("SelectData {}", level));
    co_return;
}

// Only the target is noted; the other three strings are dropped.
engine::Routine NotingServer::GoldData(std::string target, std::string, std::string, std::string) {
    requests.push_back("GoldData " + target);
    co_return;
}

engine::Routine NotingServer::UseData(std::string targets) {
    requests.push_back("UseData " + targets);
    co_return;
}

// Fields are joined by single spaces without quotes, so an id or type that has spaces runs into
// its neighbour: "purchase Face-up Magic card 1 15 Gold".
void NotingAnalytics::InAppPurchase(std::string id, std::string type, std::int32_t amount, std::int32_t price,
                                    std::string currency) {
    reports.push_back(fmt::format("purchase {} {} {} {} {}", id, type, amount, price, currency));
}

// Whatever is not a Sink is written as "source". The float amount prints without a decimal point
// when whole, 15.0f as "15".
void NotingAnalytics::ResourceEvent(platform::ResourceFlow flow, std::string currency, float amount,
                                    std::string itemType, std::string itemId) {
    reports.push_back(fmt::format("resource {} {} {} {} {}", flow == platform::ResourceFlow::Sink ? "sink" : "source",
                                  currency, amount, itemType, itemId));
}

FlowTest::FlowTest() {
    scene().SetAudio(audio);
    // One object plays both services, so the reports of both land in one list in the order they
    // were sent.
    services.devtodev = &reported;
    services.gameAnalytics = &reported;
    reachability.Set(true);
    store().isConnected = true;
    // The scene holds the server object; server_ is a plain pointer to it, kept so that tests can
    // read the notes.
    server_ = &scene().Create("GameServer").Add<NotingServer>();
    store().gameServer = engine::RefTo<core::GameServer>(*server_);
    counters_ = &scene().Create("Analytics").Add<online::DevtodevTarnwick>();

    table::Level& lv = level();
    engine::Object& window = screen();
    engine::Object& row = window.AddChild("Boosters");
    row.SetLocalPosition({0, -792, 0});
    row.Add<engine::Table>(0, engine::Vec2{6, 0});
    // The order must match BoosterButtons(): entry i gives the name of the button that is stored
    // in field i, so a swap here would put a button into another booster's field.
    const std::array<engine::Ref<engine::Object> table::Level::*, 7> fields{
        &table::Level::cardsBooster, &table::Level::jokerBooster, &table::Level::bandageBooster,
        &table::Level::lockBooster,  &table::Level::lianaBooster, &table::Level::branchBooster,
        &table::Level::chainBooster};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const BoosterButtonKind& kind = BoosterButtons()[i];
        // The x handed over runs from -420 through 0 for the fourth button to 420 for the seventh,
        // which centres the row.
        engine::Object& button =
            Button(row, std::string(kind.objectName), -420 + BUTTON_PITCH * static_cast<float>(i), 0);
        button.SetActive(i < 2);
        auto& booster = button.Add<Booster>();
        booster.nameInPP = i == 0 ? "extra5" : i == 1 ? "joker" : "";
        booster.wndShopGold = ShopTemplate();
        booster.goldSprite = ChildWith<engine::Sprite>(button, "Cost");
        booster.priceInGold = ChildWith<engine::Label>(button, "Price");
        booster.info = ChildWith<engine::Sprite>(button, "Info")->object().ref();
        booster.sumCards = ChildWith<engine::Label>(button, "Count");
        lv.*fields[i] = button.ref();
    }
    const std::array<engine::Ref<engine::Object> table::Level::*, 4> magic{
        &table::Level::backupMagicCard, &table::Level::nextMagicCard, &table::Level::turnMagicCard,
        &table::Level::freeMagicCard};
    for (std::size_t i = 0; i < magic.size(); ++i) {
        // The x values are -210, -70, 70 and 210. At -934 these lie 142 below the booster row,
        // which leaves 14 between buttons 128 high.
        engine::Object& button =
            Button(window, fmt::format("Magic{}Button", i), -210 + BUTTON_PITCH * static_cast<float>(i), -934);
        button.SetActive(false);
        auto& card = button.Add<MagicCardLevel>();
        // The same index picks the kind's entry in the store's magic_cards and is_magic, so the
        // order of the array above matters.
        card.index = static_cast<int>(i);
        card.wndShop = ShopTemplate();
        card.info = ChildWith<engine::Sprite>(button, "Info")->object().ref();
        card.number = ChildWith<engine::Label>(button, "Count");
        card.tick = ChildWith<engine::Sprite>(button, "Tick")->object().ref();
        card.cost = ChildWith<engine::Sprite>(button, "Cost");
        card.price = ChildWith<engine::Label>(button, "Price");
        lv.*magic[i] = button.ref();
    }
    engine::Object& aside = window.AddChild("MagicBackupCard");
    aside.SetActive(false);
    aside.SetLocalPosition({490, -540, 0});
    lv.magicBackupCard = aside.ref();
    engine::Object& next = window.AddChild("MagicNextCard");
    next.SetActive(false);
    lv.magicNextCard = next.ref();
    window.Add<table::UndoMove>();
    window.Add<BoosterRow>();
    auto& using_ = window.Add<MagicCardUsing>();
    // The second place is the stock's and the third the pile's. The aside layout moves the first
    // three places 40 to the left, the pile from -300 to -340.
    using_.normalLayout = {{300, -540}, {0, -540}, {-300, -540}, {}, {}, {}, {}};
    using_.asideLayout = {{260, -540}, {-40, -540}, {-340, -540}, {}, {}, {}, {}};
    Frames(1);
}

// Looks up by object name, so the order of the fields does not matter here. An unknown name throws
// with that name in the message.
Booster& FlowTest::BoosterNamed(std::string_view name) const {
    const std::array fields{&table::Level::cardsBooster, &table::Level::jokerBooster, &table::Level::bandageBooster,
                            &table::Level::lockBooster,  &table::Level::lianaBooster, &table::Level::branchBooster,
                            &table::Level::chainBooster};
    for (const auto field : fields)
        if ((level().*field)->name() == name) return *(level().*field)->Get<Booster>();
    throw std::runtime_error("no booster " + std::string(name));
}

// Uses the constructor's order: 0 aside, 1 next card, 2 face-up, 3 obstacles remover. A negative
// index turns into a huge one, so at() throws for it as well.
MagicCardLevel& FlowTest::MagicButton(int index) const {
    const std::array fields{&table::Level::backupMagicCard, &table::Level::nextMagicCard, &table::Level::turnMagicCard,
                            &table::Level::freeMagicCard};
    return *(level().*fields.at(static_cast<std::size_t>(index)))->Get<MagicCardLevel>();
}

// Leaves the list empty, so a bare call serves to discard what came before the step under test.
std::vector<std::string> FlowTest::Requests() {
    return std::exchange(server_->requests, {});
}

std::vector<std::string> FlowTest::Reports() {
    return std::exchange(reported.reports, {});
}

// Changes reachability alone; the store's isConnected stays true from the constructor.
void FlowTest::SetOnline(bool online) {
    reachability.Set(online);
}

// Down and up fall on the same point, the object's position in the scene, so it is a tap and not a
// drag. Only one frame follows; a test waiting for something slower runs more time itself.
void FlowTest::Tap(std::string_view name) {
    engine::Object* object = scene().Find(name);
    if (!object) throw std::runtime_error("nothing named " + std::string(name) + " is shown");
    const engine::Vec2 at = object->position().xy();
    scene().PointerDown(at);
    scene().PointerUp(at);
    Frames(1);
}

}  // namespace flow::testing
