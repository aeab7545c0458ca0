// The booster row and the magic-card row of the level screen: each button gets its component, a price badge and,
// where it can be owned, a count badge; the aside slot takes taps; the two stack layouts fit this table.
#include <array>

#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/boosters/booster.h"
#include "flow/boosters/booster_row.h"
#include "flow/magic/magic_card_level.h"
#include "flow/magic/magic_card_using.h"
#include "scene/flow/level_flow.h"
#include "scene/table/card_templates.h"
#include "scene/table/level_parts.h"
#include "scene/table/level_screen.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "table/level.h"
#include "table/undo_move.h"

namespace scene {
namespace {

constexpr engine::Vec2 PRICE_AT{0, -62};
constexpr engine::Vec2 PRICE_SIZE{96, 48};
constexpr float PRICE_TEXT_SIZE = 34;
constexpr engine::Vec2 PRICE_TEXT_AT{12, 2};
constexpr engine::Vec2 COUNT_AT{46, 46};
constexpr engine::Vec2 COUNT_SIZE{64, 60};
constexpr float COUNT_TEXT_SIZE = 34;
constexpr engine::Vec2 TICK_AT{44, 44};
constexpr engine::Vec2 TICK_SIZE{64, 64};
/// With the aside slot the stacks move left, clear of it; the undo button keeps its place at the left.
constexpr float ASIDE_SHIFT = -40;

struct Stocked {
    engine::Ref<engine::Object> table::Level::*field;
    const char* nameInPP;
};
constexpr std::array<Stocked, 7> BOOSTERS{{
    {&table::Level::cardsBooster, "extra5"},
    {&table::Level::jokerBooster, "joker"},
    {&table::Level::bandageBooster, ""},
    {&table::Level::lockBooster, ""},
    {&table::Level::lianaBooster, ""},
    {&table::Level::branchBooster, ""},
    {&table::Level::chainBooster, ""},
}};
// The position in this table becomes the card's index, so turnMagicCard is card 2. A new order
// here would give the buttons other cards.
constexpr std::array<engine::Ref<engine::Object> table::Level::*, 4> MAGIC_BUTTONS{
    &table::Level::backupMagicCard, &table::Level::nextMagicCard, &table::Level::turnMagicCard,
    &table::Level::freeMagicCard};

// Plain references to parts the button owns, for use while it is being built; what a component
// keeps is a Ref made from them.
struct PriceBadge {
    engine::Sprite& badge;
    engine::Label& amount;
};

// Hangs the badge and its amount under one "Cost" object, the amount one depth higher so that the
// picture doesn't cover it. The text starts empty; the caller passes the label on to the button's
// component.
PriceBadge AddPrice(engine::Object& button) {
    engine::Object& price = button.AddChild("Cost");
    Place(price, PRICE_AT, level_depth::HEADER_TOP);
    auto& badge = price.Add<engine::Sprite>(std::string(flow::Booster::COST_SPRITE), PRICE_SIZE);
    engine::Label& amount =
        theme::AddLabel(price, "Price", theme::Words::Text(""), theme::TextStyle::OnPicture, PRICE_TEXT_SIZE);
    amount.wrap = false;
    amount.font = engine::Font::Body;
    Place(amount.object(), PRICE_TEXT_AT, level_depth::HEADER_TOP + 1);
    return {badge, amount};
}

struct CountBadge {
    engine::Object& badge;
    engine::Label& count;
};

// Builds the count over the price badge, at depths two and three above the header's top, where the
// price uses the first two. The badge is hidden once its parts are in place, so the "0" doesn't
// show until the object is made active.
CountBadge AddCount(engine::Object& button) {
    engine::Object& info = button.AddChild("Info");
    Place(info, COUNT_AT, level_depth::HEADER_TOP + 2);
    info.Add<engine::Sprite>(theme::sprite::BADGE, COUNT_SIZE).type = engine::SpriteType::Sliced;
    engine::Label& count =
        theme::AddLabel(info, "Count", theme::Words::Text("0"), theme::TextStyle::Title, COUNT_TEXT_SIZE);
    count.wrap = false;
    count.font = engine::Font::Body;
    count.color = theme::colour::DARK_WOOD;
    Place(count.object(), {0, 4}, level_depth::HEADER_TOP + 3);
    info.SetActive(false);
    return {info, count};
}

// Moves all stacks by the same shift, so the gaps between them stay equal in both layouts. The
// last point lies halfway between pack and pile: with a shift of -40 it is PILE_X / 2 - 40.
flow::StacksLayout Layout(float shift) {
    const engine::Vec2 bonus{BONUS_X + shift, STACKS_Y}, pack{shift, STACKS_Y}, pile{PILE_X + shift, STACKS_Y};
    return {bonus,
            pack,
            pile,
            {bonus.x, bonus.y, 0},
            {pack.x, pack.y, 0},
            {pile.x, pile.y, 0},
            {(pack.x + pile.x) / 2, STACKS_Y, 0}};
}

}  // namespace

// Looks up each button through its field in the level and passes over those the screen lacks.
// Every call adds components and badges anew, so it should run once for a level screen, after the
// level's button fields are filled.
void FillBoosterButtons(table::Level& level, const OutsideWindows& outside) {
    for (const Stocked& entry : BOOSTERS) {
        engine::Object* button = (level.*entry.field).TryGet();
        if (!button) continue;
        auto& booster = button->Add<flow::Booster>();
        booster.nameInPP = entry.nameInPP;
        booster.wndShopGold = outside.shopGold;
        const PriceBadge price = AddPrice(*button);
        booster.goldSprite = engine::RefTo(price.badge);
        booster.priceInGold = engine::RefTo(price.amount);
        // A remover gets no count badge, and its info and sumCards are not set here.
        if (!booster.IsRemover()) {
            const CountBadge count = AddCount(*button);
            booster.info = count.badge.ref();
            booster.sumCards = engine::RefTo(count.count);
        }
    }
    // The index comes from the table, not from a count of buttons found: if nextMagicCard is
    // missing, turnMagicCard still gets 2.
    for (std::size_t i = 0; i < MAGIC_BUTTONS.size(); ++i) {
        engine::Object* button = (level.*MAGIC_BUTTONS[i]).TryGet();
        if (!button) continue;
        auto& magic = button->Add<flow::MagicCardLevel>();
        magic.index = static_cast<int>(i);
        magic.wndShop = outside.shopGold;
        const PriceBadge price = AddPrice(*button);
        magic.cost = engine::RefTo(price.badge);
        magic.price = engine::RefTo(price.amount);
        const CountBadge count = AddCount(*button);
        magic.info = count.badge.ref();
        magic.number = engine::RefTo(count.count);
        engine::Object& tick = button->AddChild("Tick");
        tick.Add<engine::Sprite>("flow_tick", TICK_SIZE);
        // Nearly the same place as the count badge but one depth above its text, so a shown tick
        // covers the count.
        Place(tick, TICK_AT, level_depth::HEADER_TOP + 4);
        tick.SetActive(false);
        magic.tick = tick.ref();
    }
    // A shop that the undo move already holds is kept; only an empty one is filled.
    if (auto* undo = level.object().Get<table::UndoMove>(); undo && !undo->wndShop) undo->wndShop = outside.shopGold;
    engine::Object& screen = level.object();
    screen.Add<flow::BoosterRow>();
    auto& effects = screen.Add<flow::MagicCardUsing>();
    // Both layouts are worked out now, so MagicCardUsing can go from one to the other without
    // knowing the shift.
    effects.normalLayout = Layout(0);
    effects.asideLayout = Layout(ASIDE_SHIFT);
    // The aside slot takes taps while the aside card is active: one puts the pile card aside, the next brings it
    // back.
    if (engine::Object* aside = level.magicBackupCard.TryGet()) {
        aside->Add<engine::TapArea>(engine::Vec2{CARD_WIDTH, CARD_HEIGHT});
        // The button holds a handle to the effects and looks it up at each tap, so a tap after
        // they are gone does nothing.
        aside->Add<engine::Button>().onClick.push_back([handle = engine::RefTo(effects)] {
            if (flow::MagicCardUsing* using_ = handle.TryGet()) using_->DeferCard();
        });
    }
}

}  // namespace scene
