// Below the table: the counts of the stock and the bonus stack, the undo button and its price, the aside slot, the
// booster row and the magic-card row. The boosters and magic cards are the level flow's; these are their buttons.
#include <array>

#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/table.h"
#include "scene/table/card_templates.h"
#include "scene/table/level_parts.h"
#include "scene/table/level_screen.h"
#include "scene/table/reflow_row.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "table/level.h"
#include "table/undo_move.h"

namespace scene {
namespace {

/// A count rides on the upper right corner of its stack.
constexpr engine::Vec2 COUNT_OFFSET{70, 116};
constexpr engine::Vec2 BADGE_SIZE{96, 76};
constexpr float COUNT_SIZE = 44;
constexpr float NUMBER_Y = 4;
constexpr engine::Vec2 UNDO_AT{-490, STACKS_Y};
constexpr engine::Vec2 ROUND_BUTTON{120, 120};
// Counted from the button's centre: the badge, 48 high, spans -98 to -50 and so overlaps the
// button's lower edge at -60 by 10.
constexpr engine::Vec2 PRICE_AT{0, -74};
constexpr engine::Vec2 PRICE_SIZE{96, 48};
constexpr float PRICE_TEXT_SIZE = 34;
constexpr engine::Vec2 ASIDE_AT{490, STACKS_Y};
constexpr float BOOSTERS_Y = -792;
// 142 below the booster row, which leaves 14 between buttons 128 high.
constexpr float MAGIC_Y = -934;
constexpr engine::Vec2 BOOSTER_SIZE{128, 128};
constexpr engine::Vec2 ICON_SIZE{92, 92};
constexpr engine::Vec2 ROW_PADDING{6, 0};

// One button of a row, as data: the child's name, the field of the controller that will hold the
// button, its icon and whether it starts visible. AddRow reads these, so a new booster is a new
// entry and a field for it.
struct BoosterButton {
    const char* name;
    // A pointer to a member, not to an object: it names the field, and AddRow joins it to the
    // actual controller.
    engine::Ref<engine::Object> table::Level::*field;
    const char* icon;
    /// The stocked boosters always show; a remover shows when the deal lays out its obstacle.
    bool shown;
};

constexpr std::array<BoosterButton, 7> BOOSTERS{{
    {"CardsBooster", &table::Level::cardsBooster, "booster_cards", true},
    {"JokerBooster", &table::Level::jokerBooster, "booster_joker", true},
    {"BandageBooster", &table::Level::bandageBooster, "booster_bandage", false},
    {"LockBooster", &table::Level::lockBooster, "booster_lock", false},
    {"LianaBooster", &table::Level::lianaBooster, "booster_liana", false},
    {"BranchBooster", &table::Level::branchBooster, "booster_branch", false},
    {"ChainBooster", &table::Level::chainBooster, "booster_chain", false},
}};

// All four start switched off, so the row looks empty until something shows one.
constexpr std::array<BoosterButton, 4> MAGIC_CARDS{{
    {"BackupMagicCard", &table::Level::backupMagicCard, "magic_card_0", false},
    {"NextMagicCard", &table::Level::nextMagicCard, "magic_card_1", false},
    {"TurnMagicCard", &table::Level::turnMagicCard, "magic_card_2", false},
    {"FreeMagicCard", &table::Level::freeMagicCard, "magic_card_3", false},
}};

/// A count on a gold badge; `label` is the name that the level screen writes to.
void AddCount(engine::Object& window, std::string badgeName, std::string label, engine::Vec2 at) {
    engine::Object& badge = window.AddChild(std::move(badgeName));
    auto& sprite = badge.Add<engine::Sprite>(theme::sprite::BADGE, BADGE_SIZE);
    sprite.type = engine::SpriteType::Sliced;
    Place(badge, at, level_depth::HEADER);
    // The label hangs on the badge and its box is 20 narrower, so the digits keep 10 clear at each
    // side.
    engine::Label& number = theme::AddLabel(badge, std::move(label), theme::Words::Text("0"), theme::TextStyle::Title,
                                            COUNT_SIZE, {BADGE_SIZE.x - 20, BADGE_SIZE.y});
    number.wrap = false;
    // The body face's figures: the title face's 1 reads as an I.
    number.font = engine::Font::Body;
    number.color = theme::colour::DARK_WOOD;
    Place(number.object(), {0, NUMBER_Y}, level_depth::HEADER_TOP);
}

// Takes size and depth, unlike the header's button of the same name, and returns the object rather
// than the Button, since both callers go on to hang children on it.
engine::Object& AddRoundButton(engine::Object& parent, std::string name, const std::string& base, engine::Vec2 size,
                               int depth) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.Add<engine::Sprite>(base, size);
    object.Add<engine::TapArea>(size);
    auto& button = object.Add<engine::Button>();
    button.normalSprite = base;
    button.pressedSprite = base + "_pressed";
    button.sink = 0;
    object.SetDepth(depth);
    return object;
}

// The type of `buttons` is deduced because the two lists are arrays of different lengths, seven
// and four.
void AddRow(engine::Object& window, std::string name, float y, const auto& buttons, table::Level& level) {
    engine::Object& row = window.AddChild(std::move(name));
    Place(row, {0, y}, level_depth::HEADER);
    row.Add<engine::Table>(0, ROW_PADDING);
    row.Add<ReflowRow>();
    for (const BoosterButton& entry : buttons) {
        engine::Object& button = AddRoundButton(row, entry.name, "booster_button", BOOSTER_SIZE, level_depth::HEADER);
        engine::Object& icon = button.AddChild("Icon");
        icon.Add<engine::Sprite>(entry.icon, ICON_SIZE);
        icon.SetDepth(level_depth::HEADER_TOP);
        // The removers' glow, lit again by the teardown.
        engine::Object& glow = button.AddChild("Blik");
        // One under the button's own depth, so only the rim shows: at 1.25 the glow is 160 wide
        // behind a button of 128, 16 on each side.
        glow.SetDepth(level_depth::HEADER - 1);
        glow.Add<engine::Sprite>("booster_glow", BOOSTER_SIZE * 1.25f);
        button.SetActive(entry.shown);
        // Stored for hidden buttons as well, so that the controller can reach them to switch them
        // on later.
        level.*(entry.field) = button.ref();
    }
}

void AddUndo(engine::Object& window, table::Level& level) {
    engine::Object& undo = AddRoundButton(window, std::string(table::UndoMove::UNDO_BUTTON), "button_undo",
                                          ROUND_BUTTON, level_depth::HEADER);
    Place(undo, UNDO_AT, level_depth::HEADER);
    // The history is looked up at the click, on the controller's object, and if there is none the
    // tap does nothing.
    undo.Get<engine::Button>()->onClick.push_back([screen = engine::RefTo(level)] {
        if (auto* history = screen->object().Get<table::UndoMove>()) history->Undo();
    });
    engine::Object& price = undo.AddChild("PriceBadge");
    Place(price, PRICE_AT, level_depth::HEADER_TOP);
    auto& badge = price.Add<engine::Sprite>("booster_cost", PRICE_SIZE);
    if (auto* history = level.object().Get<table::UndoMove>()) history->goldBarSprite = engine::RefTo(badge);
    engine::Label& amount = theme::AddLabel(price, std::string(table::UndoMove::UNDO_PRICE), theme::Words::Text(""),
                                            theme::TextStyle::OnPicture, PRICE_TEXT_SIZE);
    amount.wrap = false;
    amount.font = engine::Font::Body;
    Place(amount.object(), {12, 2}, level_depth::HEADER_TOP + 1);
}

// Two markers for magic cards, both switched off at first. One is an empty place at the far right,
// at a card's plain size; the other is a glow around the stock.
void AddAsideSlot(engine::Object& window, table::Level& level) {
    engine::Object& aside = window.AddChild("MagicBackupCard");
    aside.Add<engine::Sprite>("card_slot", engine::Vec2{CARD_WIDTH, CARD_HEIGHT});
    Place(aside, ASIDE_AT, level_depth::SLOT);
    aside.SetActive(false);
    level.magicBackupCard = aside.ref();
    engine::Object& next = window.AddChild("MagicNextCard");
    // A card on the stock is enlarged 1.3 times to 153.4 wide, and the glow at 1.45 is 171.1, so a
    // rim of about 9 shows at each side. The slot depth keeps it under the cards.
    next.Add<engine::Sprite>("card_glow", engine::Vec2{CARD_WIDTH, CARD_HEIGHT} * 1.45f);
    Place(next, {0, STACKS_Y}, level_depth::SLOT);
    next.SetActive(false);
    level.magicNextCard = next.ref();
}

}  // namespace

void BuildStacksAndBoosters(engine::Object& window, table::Level& level) {
    // The count's centre comes near the corner of the enlarged card, which reaches 76.7 right and
    // 107.9 up from the stack's centre: the stock's badge lands at (70, -424), the bonus stack's
    // at (370, -424).
    AddCount(window, "PackCardsBadge", "PackCardsLabel", {COUNT_OFFSET.x, STACKS_Y + COUNT_OFFSET.y});
    AddCount(window, "BonusCardsBadge", "BonusCardsLabel", {BONUS_X + COUNT_OFFSET.x, STACKS_Y + COUNT_OFFSET.y});
    AddUndo(window, level);
    AddAsideSlot(window, level);
    AddRow(window, "Boosters", BOOSTERS_Y, BOOSTERS, level);
    AddRow(window, "MagicCards", MAGIC_Y, MAGIC_CARDS, level);
}

}  // namespace scene
