/*
 * Puts the level screen together in one pass and hands back its controller. The controller and its
 * helper components go on the window first, then the controller receives level records, templates,
 * geometry and background names, and after that the visible parts are built, table first. Several
 * builders take the controller and store references to the objects they make in its fields, so it
 * has to exist before them. Measures are shared constants, which keeps the drawn slots and the
 * stack positions given to the controller in step.
 */
#include "scene/table/level_screen.h"

#include <fmt/format.h>

#include <iterator>

#include "core/player/social_manager.h"
#include "engine/panel.h"
#include "engine/widgets/animation/floating_text.h"
#include "engine/widgets/animation/page_flip.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/table/card_templates.h"
#include "scene/table/exit_window.h"
#include "scene/table/level_parts.h"
#include "scene/table/undo_window.h"
#include "scene/theme/theme.h"
#include "table/cards_surprise.h"
#include "table/level.h"
#include "table/level_caption_refresh.h"
#include "table/undo_move.h"

namespace scene {
namespace {

/// Above the map and the menus, under the windows.
constexpr int LEVEL_PANEL_DEPTH = 1;
/// The stock, the pile and the top bonus card lie larger than the grid's cards.
constexpr float STACK_SCALE = 1.3f;
constexpr float DEAL_FLIGHT_SECONDS = 0.22f;
constexpr float DEAL_STAGGER_SECONDS = 0.035f;
constexpr float COLLECT_SECONDS = 0.25f;
/// Tens of levels per background: one drawing of a place from dawn to night covers its fifty levels.
constexpr int BACKGROUNDS = core::SocialManager::LEVEL_COUNT / 10;
constexpr int TIMES_OF_DAY = 5;
/// The stem of each place's level backgrounds, in the order of the places.
constexpr const char* PLACE_PICTURES[] = {"shore", "meadow",   "orchard", "birch",  "marsh",
                                          "pass",  "lavender", "snow",    "hollow", "clouds"};
// Ten stems times five lights make 50, so the level count must lie between 500 and 509. More
// levels stop the build here, where FillBackgrounds would otherwise index past the last stem.
static_assert(std::ssize(PLACE_PICTURES) * TIMES_OF_DAY == BACKGROUNDS);
constexpr float FLOATING_POINTS_SIZE = 64;

engine::Template FloatingPointsTemplate() {
    return {"HUD", [](engine::Object& root) {
                engine::Object& points = root.AddChild("Points");
                points.SetDepth(level_depth::FLOATING);
                auto& label = points.Add<engine::Label>("", FLOATING_POINTS_SIZE, engine::Font::Title);
                label.wrap = false;
                label.effect = engine::TextEffect::Outline;
                label.effectColor = theme::colour::DARK_WOOD;
                label.effectWidth = 5;
                points.Add<engine::FloatingText>();
            }};
}

void BuildTable(engine::Object& window, table::Level& level) {
    engine::Object& background = window.AddChild("Background");
    background.SetDepth(level_depth::BACKGROUND);
    level.levelBG = engine::RefTo(background.Add<engine::Picture>("", true));

    engine::Object& table = window.AddChild("Table");
    level.wndLevelContainer = table.ref();
    // Makes one empty place for a stack. The slot is drawn at a card's plain 118 x 166 and then
    // scaled by 1.3, so it measures 153.4 x 215.8 on the table.
    const auto slot = [&table](std::string name, float x) {
        engine::Object& place = table.AddChild(std::move(name));
        place.SetDepth(level_depth::SLOT);
        place.SetLocalPosition({x, STACKS_Y, 0});
        place.SetLocalScale(STACK_SCALE);
        place.Add<engine::Sprite>("card_slot", engine::Vec2{CARD_WIDTH, CARD_HEIGHT});
        return place.ref();
    };
    level.slotRightCards = slot("SlotRightCards", PILE_X);
    level.slotPackCards = slot("SlotPackCards", 0);
    level.slotBonusCards = slot("SlotBonusCards", BONUS_X);
    table.AddChild(std::string(table::Level::CONTENT));
    BuildTableEffects(table);
    engine::Object& page = table.AddChild("RotationCard");
    page.Add<engine::PageFlip>().size = {CARD_WIDTH, CARD_HEIGHT};
    page.SetActive(false);
    level.rotationCard = page.ref();
}

void FillGeometry(table::Level& level) {
    level.startXPutCards = GRID_START_X;
    level.startYPutCards = GRID_START_Y;
    level.offsetXPutCards = GRID_PITCH_X;
    level.offsetYPutCards = GRID_PITCH_Y;
    level.scaleCards = {1, 1, 1};
    // Must match the scale of the slots in BuildTable, or a card lying on a stack would be larger
    // or smaller than its slot.
    level.scalePackCards = {STACK_SCALE, STACK_SCALE, 1};
    level.positionPackCards = {0, STACKS_Y};
    level.positionRightCards = {PILE_X, STACKS_Y};
    level.positionBonusCards = {BONUS_X, STACKS_Y};
    level.speedPutCards = DEAL_FLIGHT_SECONDS;
    level.delayPutCard = DEAL_STAGGER_SECONDS;
    level.speedCollectingCards = COLLECT_SECONDS;
}

// For the eighth ten, `tens` is 7: 7 / 5 picks stem 1 and 7 % 5 + 1 gives 3, so the name is
// "level_meadow_3".
void FillBackgrounds(table::Level& level) {
    // Each place's fifty levels pass through one drawing of it from dawn to night, ten levels to each light.
    for (int tens = 0; tens < BACKGROUNDS; ++tens)
        level.fonesArray.fones.push_back(
            fmt::format("level_{}_{}", PLACE_PICTURES[tens / TIMES_OF_DAY], tens % TIMES_OF_DAY + 1));
}

}  // namespace

table::Level& BuildLevelScreen(engine::Object& uiRoot, table::LevelBook levels) {
    engine::Object& window = uiRoot.AddChild(std::string(table::Level::LEVEL_WINDOW));
    window.SetActive(false);
    window.Add<engine::Panel>().panelDepth = LEVEL_PANEL_DEPTH;
    auto& level = window.Add<table::Level>();
    window.Add<table::LevelCaptionRefresh>();
    // Has to be on the window before BuildStacksAndBoosters: the undo button's builder looks this
    // component up to give it the price badge, and without it the badge would silently stay unset.
    window.Add<table::UndoMove>().confirmWindow = UndoWindowTemplate();
    window.Add<table::CardsSurprise>().packs = std::move(levels.packs);
    // The book came in by value, and its packs and levels are separate members, so moving one out
    // leaves the other whole.
    level.Levels = std::move(levels.Levels);
    FillCardTemplates(level);
    level.HUD = FloatingPointsTemplate();
    level.wndExit = ExitWindowTemplate();
    FillGeometry(level);
    FillBackgrounds(level);
    BuildTable(window, level);
    BuildHeader(window, level);
    BuildStacksAndBoosters(window, level);
    BuildSpeechBubble(window);
    BuildFirstLevelHint(window);
    return level;
}

}  // namespace scene
