// "WinnerLevelWindow": stars, goal, score and best, the star-gold note, and Next, again, share and close.
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/table.h"
#include "flow/windows/winner_level.h"
#include "scene/flow/level_flow.h"
#include "scene/flow/window_parts.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1280};
constexpr float STARS_Y = 400;
constexpr float GOAL_Y = 220;
constexpr float TEXT_SIZE = 40;
constexpr float SCORE_Y = 90;
constexpr float BEST_Y = -10;
constexpr float GOLD_NOTE_Y = -140;
constexpr engine::Vec2 GOLD_ICON{84, 64};
constexpr float NEXT_Y = -300;
constexpr engine::Vec2 NEXT_SIZE{420, 160};
// Next reaches down to -300 - 80 = -380, and this row, 120 high, reaches up to -470 + 60 = -410,
// which leaves 30 between them.
constexpr float LOWER_ROW_Y = -470;
constexpr engine::Vec2 LOWER_SIZE{300, 120};
constexpr float LOWER_TEXT_SIZE = 44;
constexpr engine::Vec2 LOWER_PADDING{16, 0};

void Build(engine::Object& root, const FlowWindows& windows) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Text(" ");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    if (parts.title) parts.title->object().SetName("TitleWinnerLevel");
    auto& win = root.Add<flow::WinnerLevel>();
    // The component gets the templates of the other windows here, before a tap can ask for one.
    // The daily task's must already be in `outside` when the flow is built, which is why
    // BuildGameScene fills it before it calls BuildLevelFlow.
    win.startWnd = windows.startLevel;
    win.newPackWnd = windows.newLocation;
    win.drWindow = windows.outside.dailyTask;
    win.wndBuyLife = windows.outside.buyLife;
    win.stars = flow_parts::AddStars(parts.content, STARS_Y);
    const float width = parts.contentSize.x;
    flow_parts::AddLine(parts.content, "InfoWinnerDescription", theme::Words::Text(""), GOAL_Y, TEXT_SIZE,
                        {width, 120});
    // Both value lines take 0.8 of the content's width, and AddValueLine halves it: at a content
    // width of 800 the line is 640 wide, 320 for the caption and 320 for the number.
    flow_parts::AddValueLine(parts.content, "Flow/Score", "CurrentResult", SCORE_Y, width * 0.8f);
    flow_parts::AddValueLine(parts.content, "Flow/Best", "BestResult", BEST_Y, width * 0.8f);

    engine::Object& bonus = parts.content.AddChild("BonusGold");
    bonus.SetLocalPosition({0, GOLD_NOTE_Y, 0});
    // The note is made transparent but stays active, unlike the again button below, which is
    // switched off; whatever shows the note has to raise its alpha.
    bonus.SetAlpha(0);
    engine::Object& icon = bonus.AddChild("GoldIcon");
    icon.Add<engine::Sprite>("gold_bar", GOLD_ICON);
    // The icon's centre stands one icon width in from the content's left edge. At a content width
    // of 800 it is at -316, and the icon covers -358 to -274.
    icon.SetLocalPosition({-width / 2 + GOLD_ICON.x, 0, 0});
    icon.SetDepth(theme::depth::CONTENT_TOP);
    engine::Label& note = theme::AddLabel(bonus, "InfoBonusGoldDescription", theme::Words::Text(""),
                                          theme::TextStyle::Body, TEXT_SIZE * 0.85f, {width - 2 * GOLD_ICON.x, 120});
    // Moving the text right by half an icon makes its box begin where the icon ends: at a content
    // width of 800 the box is 632 wide and covers -274 to 358.
    note.object().SetLocalPosition({GOLD_ICON.x / 2, 0, 0});

    // One handle is copied into the handlers of all four buttons: Next, again, share and close.
    const auto handle = engine::RefTo(win);
    engine::Button& next = theme::AddButton(parts.content, "NextButton", theme::ButtonStyle::Main,
                                            theme::Words::Key("Flow/Next"), NEXT_SIZE, 64);
    next.object().SetLocalPosition({0, NEXT_Y, 0});
    next.onClick.push_back([handle] { handle->NextLevel(); });
    // Again shows only below three stars; the row closes up around what it holds.
    engine::Object& lower = parts.content.AddChild("LowerButtons");
    lower.SetLocalPosition({0, LOWER_ROW_Y, 0});
    lower.Add<engine::Table>(0, LOWER_PADDING);
    engine::Button& again = theme::AddButton(lower, "AgainButton", theme::ButtonStyle::Other,
                                             theme::Words::Key("Flow/Again"), LOWER_SIZE, LOWER_TEXT_SIZE);
    again.object().SetActive(false);
    win.againButton = again.object().ref();
    // The again button deals the level anew as the lose window's retry does; the window sends its result first.
    again.onClick.push_back([handle] { handle->AgainLevel(); });
    engine::Button& share = theme::AddButton(lower, "ShareButton", theme::ButtonStyle::Other,
                                             theme::Words::Key("Flow/Share"), LOWER_SIZE, LOWER_TEXT_SIZE);
    share.onClick.push_back([handle] { handle->PostToWall(); });
    if (parts.close) parts.close->onClick.push_back([handle] { handle->ExitWindow(); });
}

}  // namespace

engine::Template WinWindow(const FlowWindows& windows) {
    return {std::string(flow::WinnerLevel::WINDOW), [windows](engine::Object& root) { Build(root, windows); }};
}

}  // namespace scene
