/*
 * Turns a tap on a gold button into a booster purchase. The button's booster kind selects a record
 * that supplies the price, the name sent in the gold request and the gift, so the label, the gold
 * test and the grant draw on the same entry. A tap runs the gold test, closes the continue window,
 * starts the request, hands the gift to the level, then raises the counters and reports the buy. A
 * second entry point sells five cards under a name and price chosen by its caller.
 */
#include "shop/buy_boster.h"

#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/boosters/booster.h"
#include "flow/common/level_flow.h"
#include "flow/common/purchase_report.h"
#include "flow/magic/magic_card_using.h"
#include "flow/roles/gold_shop.h"

namespace shop {
namespace {

using flow::TypeBooster;

// The card counter counts sets of five, not single cards, so card amounts are divided by this
// before they are added to it.
constexpr int CARDS_PER_COUNT = 5;
constexpr const char* BOOSTER_ITEM_TYPE = "Booster";

/// What the first analytics service is told of a buy: the item and the amount.
struct PurchaseWords {
    std::string_view item;
    int amount;
};

// The amount is the one analytics expects for the kind, not a count of cards: ten cards with a
// joker are reported as 3. A kind without its own case is reported under its record's name with
// amount 1.
PurchaseWords WordsOf(TypeBooster type) {
    switch (type) {
        case TypeBooster::CardsBooster:
            return {"5 additional cards", 1};
        case TypeBooster::JokerBooster:
            return {"Joker", 1};
        case TypeBooster::BoosterPack3:
            return {"10 additional cards + Joker", 3};
        case TypeBooster::BoosterPack4:
            return {"10 additional cards + 2 jokers", 4};
        case TypeBooster::BoosterPack5:
            return {"10 additional cards + 2 jokers + Obstacles remover", 5};
        case TypeBooster::GoOn_X5Joker:
            return {"GoOn_X5Joker", 2};
        case TypeBooster::GoOn_X5JokerFree:
            return {"GoOn_X5JokerFree", 5};
        default:
            return {flow::KindOf(type).name, 1};
    }
}

flow::Booster* CardsBoosterOf(const table::Level& level) {
    const engine::Object* button = level.cardsBooster.TryGet();
    return button ? button->Get<flow::Booster>() : nullptr;
}

}  // namespace

// Looks the level up once and keeps a weak hold on it. An empty result is not kept as final: the
// next call searches again, so a button started before the level still finds it. Callers must
// expect null outside a level.
table::Level* BuyBoster::LevelScreen() {
    if (!m_level) m_level = engine::Ref<table::Level>::Of(flow::ActiveLevel(scene()));
    return m_level.TryGet();
}

// The record holds a pointer to a price member, so the price is read from the store at each call
// and follows changes there. Without a store it is 0, which State() does not take as affordable.
int BuyBoster::Price() const {
    const core::SocialManager* store = flow::Store();
    return store ? store->*(flow::KindOf(booster).price) : 0;
}

void BuyBoster::Start() {
    LevelScreen();
    if (engine::Label* label = numberGold.TryGet()) {
        label->key.clear();
        label->text = std::to_string(Price());
    }
}

// Gold equal to the price is enough: 300 gold buys a kind that costs 300, while 299 does not.
bool BuyBoster::State() const {
    const core::SocialManager* store = flow::Store();
    return store && store->gold >= Price();
}

void BuyBoster::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    // The second booster pack is never sold: its button neither opens the shop nor closes a window.
    if (booster == flow::TypeBooster::BoosterPack2) return;
    // This test must come before the continue window is closed, so that a player short of gold
    // still has the offer after visiting the shop.
    if (!State()) {
        engine::Object* shop = flow::OpenWindow(wndShopGold);
        if (auto* window = shop ? shop->GetInChildren<flow::GoldShop>(true) : nullptr) window->isInoughGold = false;
        return;
    }
    if (engine::Object* window = scene().Find(CONTINUE_WINDOW))
        if (auto* slide = window->Get<core::WindowAnimation>()) slide->CloseWindow(true);
    const flow::BoosterKind& kind = flow::KindOf(booster);
    // A kind that is never sold passes the test and does nothing more.
    if (kind.itemName.empty()) return;
    // Needs no null test, because State() returned true above and does so only when a store
    // exists.
    core::SocialManager* store = flow::Store();
    // Read before the request starts, so the decision to count and report rests on the connection
    // as it was at that moment.
    const bool online = core::SocialManager::IsConnection();
    store->GoldData(std::string(kind.itemName));
    table::Level* level = LevelScreen();
    flow::Booster* cards = level ? CardsBoosterOf(*level) : nullptr;
    if (cards) {
        if (kind.gift.stockCards > 0) cards->AddCards(kind.gift.stockCards);
        if (kind.gift.jokers > 0) cards->AddJokers(kind.gift.jokers);
    }
    if (kind.gift.obstaclesRemoved && level)
        if (auto* magic = level->object().Get<flow::MagicCardUsing>()) magic->MakeCardsFree();
    // Offline the request takes its offline branch: nothing was given, so nothing is counted or reported.
    if (!online) return;
    if (online::DevtodevTarnwick* counters = flow::Counters(scene())) {
        // Ten stock cards add 10 / 5 = 2 to the counter. The division drops any remainder, so a
        // gift should hold a multiple of five cards to be counted in full.
        counters->additional_cards_5 += kind.gift.stockCards / CARDS_PER_COUNT;
        counters->joker += kind.gift.jokers;
        if (kind.gift.obstaclesRemoved) ++counters->obstacles_remover;
    }
    const PurchaseWords words = WordsOf(booster);
    flow::ReportGoldPurchase({.item = std::string(words.item),
                              .itemType = BOOSTER_ITEM_TYPE,
                              .amount = words.amount,
                              .price = Price(),
                              .resourceCurrency = "Gold",
                              .resourceItem = std::string(kind.itemName)});
}

// Does not compare the player's gold with the price, so the caller has to do that first. The
// request is told only packName, and packPriceInGold goes into the report alone. The counter rises
// by one because exactly one set of five is added.
void BuyBoster::FillBoostersInfo(std::string packName, int packPriceInGold) {
    core::SocialManager* store = flow::Store();
    if (!store) return;
    const bool online = core::SocialManager::IsConnection();
    store->GoldData(packName);
    if (table::Level* level = LevelScreen())
        if (flow::Booster* cards = CardsBoosterOf(*level)) cards->AddCards(CARDS_PER_COUNT);
    if (!online) return;
    if (online::DevtodevTarnwick* counters = flow::Counters(scene())) ++counters->additional_cards_5;
    flow::ReportGoldPurchase({.item = packName,
                              .itemType = BOOSTER_ITEM_TYPE,
                              .amount = 1,
                              .price = packPriceInGold,
                              .resourceCurrency = "Gold",
                              .resourceItem = packName});
}

}  // namespace shop
