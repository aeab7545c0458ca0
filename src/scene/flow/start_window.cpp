// "StartLevelWindow": the level's number, stars and goal, the four magic-card toggles with their help, and Play.
#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/windows/window_animation.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "flow/magic/magic_card.h"
#include "flow/windows/begin_level.h"
#include "flow/windows/start_level.h"
#include "scene/flow/level_flow.h"
#include "scene/flow/window_parts.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1300};
constexpr float STARS_Y = 420;
constexpr float GOAL_Y = 230;
constexpr float TEXT_SIZE = 40;
constexpr float MAGIC_TITLE_Y = 90;
constexpr float TOGGLES_Y = -60;
constexpr float TOGGLES_APART = 200;
constexpr engine::Vec2 TOGGLE_SIZE{170, 200};
constexpr engine::Vec2 CARD_ICON{130, 170};
constexpr engine::Vec2 MARK_AT{52, 70};
constexpr engine::Vec2 MARK_SIZE{70, 70};
constexpr float COUNT_SIZE = 36;
constexpr engine::Vec2 HELP_AT{380, MAGIC_TITLE_Y};
constexpr engine::Vec2 HELP_SIZE{120, 120};
constexpr float PLAY_Y = -330;
constexpr engine::Vec2 PLAY_SIZE{420, 160};

// Adds a hidden mark at the toggle's upper right. The three marks of a toggle share one place and
// one depth, so showing two together would lay one over the other. The caller keeps the reference
// needed to show the mark later.
engine::Object& Mark(engine::Object& toggle, std::string name, const char* sprite) {
    engine::Object& mark = toggle.AddChild(std::move(name));
    mark.Add<engine::Sprite>(sprite, MARK_SIZE);
    mark.SetLocalPosition({MARK_AT.x, MARK_AT.y, 0});
    mark.SetDepth(theme::depth::CONTENT_TOP + 2);
    mark.SetActive(false);
    return mark;
}

// Builds one toggle and hands its parts to the MagicCard on it. The index counts from 0 and names
// the object and the sprite, while the card's kind counts from 1: index 0 gives the sprite
// "magic_card_0" and magic 1.
void AddToggle(engine::Object& content, int index, const engine::Template& buyWindow) {
    engine::Object& toggle = content.AddChild(fmt::format("{}{}", flow::MagicCard::OBJECT_PREFIX, index));
    // The row is centred for four toggles: indexes 0 to 3 stand at x -300, -100, 100 and 300.
    // Another number of toggles needs another middle than 1.5.
    toggle.SetLocalPosition({TOGGLES_APART * (static_cast<float>(index) - 1.5f), TOGGLES_Y, 0});
    toggle.SetDepth(theme::depth::CONTENT_TOP);
    toggle.Add<engine::Sprite>(fmt::format("magic_card_{}", index), CARD_ICON);
    // The tap area is larger than the drawn card, 170 by 200 against 130 by 170; with 200 between
    // centres it still leaves 30 between neighbours.
    toggle.Add<engine::TapArea>(TOGGLE_SIZE);
    auto& button = toggle.Add<engine::Button>();
    button.sink = 4;
    // A kind not offered on this level fades back.
    button.disabledColor = {0.55f, 0.55f, 0.55f, 0.55f};
    auto& card = toggle.Add<flow::MagicCard>();
    card.magic = index + 1;
    card.buyMagicCardWnd = buyWindow;
    engine::Object& info = Mark(toggle, "Info", theme::sprite::BADGE);
    card.info = info.ref();
    engine::Label& number =
        theme::AddLabel(toggle, "Number", theme::Words::Text("0"), theme::TextStyle::Title, COUNT_SIZE);
    number.font = engine::Font::Body;
    number.color = theme::colour::DARK_WOOD;
    // The count is a child of the toggle, not of the badge, so it has to be shown and hidden on
    // its own. Its depth is one above the marks', which keeps the figures over the badge.
    number.object().SetLocalPosition({MARK_AT.x, MARK_AT.y + 4, 0});
    number.object().SetDepth(theme::depth::CONTENT_TOP + 3);
    number.object().SetActive(false);
    card.number = number.object().ref();
    card.plus = Mark(toggle, "Plus", "plus_button").ref();
    card.tick = Mark(toggle, "Tick", "flow_tick").ref();
}

void Build(engine::Object& root, const FlowWindows& windows) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Text(" ");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& start = root.Add<flow::StartLevel>();
    start.titleLable = engine::Ref<engine::Label>::Of(parts.title);
    start.stars = flow_parts::AddStars(parts.content, STARS_Y);
    const float width = parts.contentSize.x;
    flow_parts::AddLine(parts.content, std::string(flow::StartLevel::DESCRIPTION_LABEL), theme::Words::Text(""), GOAL_Y,
                        TEXT_SIZE, {width, 120});
    // The heading is centred, so the room for the help button at the right is taken off both
    // sides: 240 in all, 120 a side.
    flow_parts::AddLine(parts.content, "MagicTitle", theme::Words::Key("Flow/MagicTitle"), MAGIC_TITLE_Y,
                        TEXT_SIZE * 0.9f, {width - 2 * HELP_SIZE.x, 80});
    // The buy window is the shop's; without it the toggles of cards not owned open nothing.
    for (int i = 0; i < 4; ++i)
        AddToggle(parts.content, i, windows.outside.buyMagicCard);
    engine::Object& help = parts.content.AddChild("MagicHelpButton");
    help.Add<engine::Sprite>("flow_help", HELP_SIZE);
    help.Add<engine::TapArea>(HELP_SIZE);
    help.SetLocalPosition({HELP_AT.x, HELP_AT.y, 0});
    help.SetDepth(theme::depth::CONTENT_TOP);
    auto& helpButton = help.Add<engine::Button>();
    helpButton.normalSprite = "flow_help";
    helpButton.pressedSprite = "flow_help_pressed";
    helpButton.sink = 0;
    // The help window's template is copied into the handler, which outlives this call. With no
    // game manager the tap does nothing.
    helpButton.onClick.push_back([window = windows.magicHelp] {
        if (core::GameManager* manager = core::GameManager::Instance()) manager->AddWindow(window, false);
    });
    engine::Button& play = theme::AddButton(parts.content, "PlayButton", theme::ButtonStyle::Main,
                                            theme::Words::Key("Flow/Play"), PLAY_SIZE, 64);
    play.object().SetLocalPosition({0, PLAY_Y, 0});
    // Play carries its own component, which gets this window's root; no click handler is added
    // here.
    play.object().Add<flow::BeginLevel>().startLevelWnd = root.ref();
    if (parts.close)
        parts.close->onClick.push_back([handle = engine::RefTo(start)] {
            if (flow::StartLevel* open = handle.TryGet()) open->ExitWindow();
        });
}

}  // namespace

// Captured by value: BuildGameScene passes a local FlowWindows, which may be gone when a window is
// made from the template.
engine::Template StartLevelWindow(const FlowWindows& windows) {
    return {std::string(flow::StartLevel::WINDOW), [windows](engine::Object& root) { Build(root, windows); }};
}

}  // namespace scene
