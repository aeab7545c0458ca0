#include "table/level_fixture.h"

#include "core/events/event_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/animation/page_flip.h"
#include "engine/widgets/animation/tweener.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/card.h"
#include "table/message_activate.h"

namespace table::testing {
namespace {

// Shared by the card's picture and its tap area, so a tap reaches the card wherever the card is
// drawn.
constexpr engine::Vec2 CARD_SIZE{118, 166};
/// Long enough for the store's start-up and the deal's flights.
constexpr double START_UP_SECONDS = 2;
constexpr double DEAL_SECONDS = 1;

// The parent owns the new object; the reference returned is for filling it in further.
engine::Object& Child(engine::Object& parent, std::string name, bool active = true) {
    engine::Object& child = parent.AddChild(std::move(name));
    child.SetActive(active);
    return child;
}

// Overlays start hidden, so a test that finds one shown knows that the card's logic switched it
// on. The sprite takes its name from the object because the parameter has already been moved from.
engine::Ref<engine::Object> Overlay(engine::Object& card, std::string name) {
    engine::Object& overlay = Child(card, std::move(name), false);
    overlay.Add<engine::Sprite>(overlay.name());
    return overlay.ref();
}

// Names count from 1 while the list counts from 0: for "chainCard" the entry at index 0 is
// "chainCard1".
std::vector<engine::Ref<engine::Object>> Stages(engine::Object& card, const std::string& name, int count) {
    std::vector<engine::Ref<engine::Object>> stages;
    for (int i = 1; i <= count; ++i)
        stages.push_back(Overlay(card, name + std::to_string(i)));
    return stages;
}

// Serves as the builder of the card template that BuildScreen hands to the level. An overlay field
// of Card needs its line here, or its reference stays unset on every card the tests deal.
void BuildCard(engine::Object& root) {
    root.Add<engine::Sprite>("CardBack", CARD_SIZE);
    root.Add<engine::TapArea>(CARD_SIZE);
    root.Add<engine::Button>();
    // As on the real card, the table plays the sound of a move; the tap itself plays none.
    for (const char* clip :
         {"cards", "bonus_cards", "bandage_сard", "key_card", "machete_card", "branch_card", "chain_card"})
        root.Add<engine::ClickSound>(clip).SetEnabled(false);
    Card& card = root.Add<Card>();
    card.blik = Overlay(root, "blik");
    card.shadow = Overlay(root, "shadow");
    card.lockCard = Overlay(root, "lockCard");
    card.lockCardGreen = Overlay(root, "lockCardGreen");
    card.lockCardPink = Overlay(root, "lockCardPink");
    card.lockCardYellow = Overlay(root, "lockCardYellow");
    card.lockCardBlue = Overlay(root, "lockCardBlue");
    card.animLockCard = Overlay(root, "animLockCard");
    card.animLockCardGreen = Overlay(root, "animLockCardGreen");
    card.animLockCardPink = Overlay(root, "animLockCardPink");
    card.animLockCardYellow = Overlay(root, "animLockCardYellow");
    card.animLockCardBlue = Overlay(root, "animLockCardBlue");
    card.keyCard = Overlay(root, "keyCard");
    card.keyCardGreen = Overlay(root, "keyCardGreen");
    card.keyCardPink = Overlay(root, "keyCardPink");
    card.keyCardYellow = Overlay(root, "keyCardYellow");
    card.keyCardBlue = Overlay(root, "keyCardBlue");
    card.bandageCard = Overlay(root, "bandageCard");
    card.animBandageCard = Overlay(root, "animBandageCard");
    card.macheteCard = Overlay(root, "macheteCard");
    // The stage counts come from Level itself, so these lists keep their length in step with it.
    card.lianaCard = Stages(root, "lianaCard", Level::countLianaCard);
    card.animLianaCard = Overlay(root, "animLianaCard");
    card.branchCard = Stages(root, "branchCard", Level::countBranchCard);
    card.animBranchCard = Overlay(root, "animBranchCard");
    card.chainCard = Stages(root, "chainCard", Level::countChainCard);
    // Chains have one animation overlay per stage, whereas lianas and branches have a single one
    // for all stages.
    card.animChainCard = Stages(root, "animChainCard", Level::countChainCard);
}

// Fills the template stored in screen.HUD, which is separate from the fixed object also called
// "HUD" under the window.
void BuildFloatingPoints(engine::Object& root) {
    Child(root, "Points").Add<engine::Label>("", 40);
}

engine::Label& AddLabel(engine::Object& parent, std::string name) {
    return Child(parent, std::move(name)).Add<engine::Label>();
}

engine::Object& AddStar(engine::Object& parent, std::string name) {
    engine::Object& star = Child(parent, std::move(name));
    star.Add<engine::Sprite>("star_4_disabled");
    star.Add<engine::ClickSound>("star");
    auto& pulse = star.Add<engine::Tweener>(engine::TweenProperty::Scale, 1.f, 1.3f, 0.3);
    // Without this the star would start pulsing as soon as the window is shown, before the game
    // asks for it.
    pulse.playOnEnable = false;
    return star;
}

}  // namespace

// Row and column are cast without a range check, so a wrong number reaches the level unnoticed.
// The status stays as a new ItemCard has it.
ItemCard Grid(NameCard face, int row, int column, int layer, StateCard state, UnderCard under, TypeCard type) {
    ItemCard card;
    card.card = face;
    card.row = static_cast<RowCard>(row);
    card.column = static_cast<ColumnCard>(column);
    card.layer = layer;
    card.state = state;
    card.under = under;
    card.type = type;
    return card;
}

// Keeps the order that level files must follow: grid cards, then the pile card, then the stock.
// With one grid card and one stock card, the pile card is cards[1] and the stock card cards[2].
LevelObject Row(std::vector<NameCard> grid, NameCard pile, std::vector<NameCard> stock) {
    LevelObject level;
    level.progress1Star = 200;
    level.progress2Star = 1000;
    level.progress3Star = 2000;
    // Two columns apart, so that no card covers another and each takes its own taps.
    int column = 1;
    for (NameCard face : grid) {
        // Every grid card hides a fairy, so a row with at least one card has the fairy that a
        // level needs.
        level.cards.push_back(Grid(face, 1, column, 0, StateCard::Normal, UnderCard::GreenFay));
        // Columns go 1, 3, 5 and so on. The level file's range ends at 17, so nine cards fill a
        // row.
        column += 2;
    }
    level.cards.push_back(Pile(pile));
    for (NameCard face : stock)
        level.cards.push_back(Stock(face));
    return level;
}

// The order matters: services are complete before they are installed, and installed before any
// component that may use them exists. They hold addresses of this fixture's own members, which
// therefore have to outlive the scene.
LevelTest::LevelTest() {
    services.secure = &secure;
    services.preferences = &preferences;
    services.clock = &wallClock;
    services.reachability = &reachability;
    services.random = &random;
    services.app = {"1.0", "android", "com.example.patience", "English"};
    installed_ = std::make_unique<platform::Services::Install>(services);
    // Registered ahead of the scene, so the lines of the start-up are collected too. Warnings go
    // into both lists.
    logId_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
        lines.emplace_back(text);
        if (type == engine::LogType::Warning) warnings.emplace_back(text);
    });
    scene_ = std::make_unique<engine::Scene>(assets);
    scene_->Create("EventManager").Add<core::EventManager>();
    scene_->Create(std::string(core::UI_ROOT_MAIN_MENU)).Add<engine::Panel>();
    scene_->Create(std::string(core::UI_ROOT)).Add<engine::Panel>();
    manager_ = &scene_->Create("GameManager").Add<core::GameManager>();
    store_ = &scene_->Create("SocialManager").Add<core::SocialManager>();
    // Needs the interface root created above, since it looks that root up by name and uses the
    // result at once.
    BuildScreen();
    RunFor(START_UP_SECONDS);
}

// The scene goes first, so lines logged while it is torn down still reach the handler. The handler
// is then removed before the lists it writes to are destroyed, because it holds a pointer to this
// fixture.
LevelTest::~LevelTest() {
    scene_.reset();
    engine::Log::RemoveHandler(logId_);
}

void LevelTest::BuildScreen() {
    engine::Object& root = *scene_->Find(core::UI_ROOT);
    engine::Object& window = root.AddChild(std::string(Level::LEVEL_WINDOW));
    // Showing the window is what deals a level, so it stays hidden until Deal has set the records.
    window.SetActive(false);
    level_ = &window.Add<Level>();
    Level& screen = *level_;
    screen.card = {"Card", BuildCard};
    screen.HUD = {"HUD", BuildFloatingPoints};
    // The loop runs over addresses so that the screen's own fields are assigned, not copies of
    // them.
    for (auto* under : {&screen.drop, &screen.dropTrack, &screen.ledyBirdTrack})
        *under = {"Track", [](engine::Object& track) { track.Add<engine::Sprite>("track"); }};
    screen.scaleCards = {1, 1, 1};
    screen.startXPutCards = -540;
    screen.startYPutCards = 700;
    // At 60 units a column, cards two columns apart are 120 apart, just clear of the 118 width.
    screen.offsetXPutCards = 60;
    screen.offsetYPutCards = 84;
    screen.positionPackCards = {0, -540};
    screen.positionRightCards = {-300, -540};
    screen.positionBonusCards = {300, -540};
    // Looks up draw at each call, so a test can replace it after the screen is built.
    screen.random = [this](int from, int to) { return draw(from, to); };

    engine::Object& page = Child(window, "RotationCard", false);
    page.Add<engine::PageFlip>();
    screen.rotationCard = page.ref();
    // These objects share one name, so a test has to reach a particular one through the screen's
    // field and not by searching.
    for (auto* remover : {&screen.bandageBooster, &screen.lockBooster, &screen.lianaBooster, &screen.branchBooster,
                          &screen.chainBooster, &screen.jokerBooster, &screen.cardsBooster})
        *remover = Child(window, "Booster", false).ref();
    for (auto* magic : {&screen.backupMagicCard, &screen.nextMagicCard, &screen.turnMagicCard, &screen.freeMagicCard})
        *magic = Child(window, "MagicCard", false).ref();

    engine::Object& table = Child(window, "Table", false);
    screen.wndLevelContainer = table.ref();
    Child(table, std::string(Level::CONTENT));
    engine::Object& hud = Child(window, "HUD");
    Child(hud, "Bottle").Add<engine::Sprite>("bottle_5");
    engine::Object& plus = Child(hud, "LifeButton");
    plus.Add<engine::TapArea>(engine::Vec2{120, 120});
    plus.Add<engine::Button>();
    AddLabel(hud, "LifeLabel1");
    AddLabel(hud, "LifeFull").text = "Full";
    AddLabel(hud, "MoneyLabel");
    AddLabel(hud, "NumLevel");
    AddLabel(hud, "ScoreLabel");
    AddLabel(hud, "PackCardsLabel");
    engine::Object& badge = Child(hud, "BonusBadge");
    badge.Add<engine::Sprite>("badge_gold");
    AddLabel(badge, "BonusCardsLabel");
    AddLabel(hud, "TimerBeginner");
    Child(hud, "LevelProgressBar").Add<engine::ProgressBar>();
    for (const char* star : {"OneStar", "TwoStar", "TwoStar2", "ThreeStar", "ThreeStar2", "ThreeStar3"})
        AddStar(hud, star);

    engine::Object& message = Child(window, std::string(MessageActivate::MESSAGE_WINDOW));
    auto& bubble = message.Add<MessageActivate>();
    // Only the bubble is hidden, not the object that carries the component, so the component stays
    // active while there is nothing to show.
    engine::Object& popup = Child(message, "Bubble", false);
    bubble.popupMessage = popup.ref();
    bubble.iconMessage = engine::RefTo(Child(popup, "Face").Add<engine::Sprite>("", engine::Vec2{200, 200}));
    bubble.textMessage = engine::RefTo(Child(popup, "Text").Add<engine::Label>());
}

engine::Template LevelTest::Window(std::string name) {
    return {std::move(name), [](engine::Object& root) {
                auto& animation = root.Add<core::WindowAnimation>();
                animation.popup = Child(root, "Popup").ref();
            }};
}

// The wall clock moves before the scene, by the same step, so code run in a frame already sees the
// new time and both stay together.
void LevelTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        wallClock.Advance(FRAME);
        scene_->Frame(FRAME);
    }
}

void LevelTest::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.1 seconds gives 6 frames. Plain truncation could lose one
    // when the division lands just below a whole number.
    Frames(static_cast<int>(seconds / FRAME + 0.5));
}

// Records and level number must be in place before the last line, which starts the deal.
void LevelTest::Deal(std::vector<LevelObject> levels, int currentLevel) {
    level().Levels = std::move(levels);
    level().SetCurrentLevel(currentLevel);
    screen().SetActive(true);
}

void LevelTest::DealAndSettle(std::vector<LevelObject> levels, int currentLevel) {
    Deal(std::move(levels), currentLevel);
    RunFor(DEAL_SECONDS);
}

// Presses and releases at the card's current position, so a card lying on top there takes the tap
// instead. Cards still in flight should be left to settle first.
void LevelTest::TapCard(int slot) {
    const engine::Vec2 at = CardObject(slot).position().xy();
    scene().PointerDown(at);
    scene().PointerUp(at);
    Frames(1);
}

void LevelTest::TapBonus(int index) {
    // A negative index turns into a huge unsigned one, so at() throws for it as for one past the
    // end.
    const engine::Vec2 at = level().bonusCardsLevel.at(static_cast<std::size_t>(index))->position().xy();
    scene().PointerDown(at);
    scene().PointerUp(at);
    Frames(1);
}

void LevelTest::Back() {
    scene().input().back = true;
    Frames(1);
}

std::string LevelTest::SpriteOf(const engine::Object& object) const {
    const auto* sprite = object.Get<engine::Sprite>();
    return sprite ? sprite->name : "";
}

// A missing label gives "(none)", which keeps it apart from a label that is present but empty.
std::string LevelTest::Text(std::string_view labelName) const {
    const engine::Object* object = scene().Find(labelName);
    const auto* label = object ? object->Get<engine::Label>() : nullptr;
    return label ? label->text : "(none)";
}

bool LevelTest::Enabled(int slot) const {
    const auto* button = CardObject(slot).Get<engine::Button>();
    return button && button->isEnabled;
}

// Looks only at direct children of the interface root. A closed window can stay in that list until
// its removal is finished, hence the check for destruction. The names keep their "(Clone)" ending.
std::vector<std::string> LevelTest::Windows() const {
    std::vector<std::string> names;
    for (const auto& child : scene().Find(core::UI_ROOT)->children())
        if (child->name().ends_with("(Clone)") && !child->IsDestroying()) names.push_back(child->name());
    return names;
}

// Counts lines, not occurrences, from the start of the fixture on, so start-up lines are included.
int LevelTest::Logged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace table::testing
