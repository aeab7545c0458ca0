/*
 * Builds the daily task's window, its button and the row of weekday tabs, along with the
 * controller behind them. The builders place the objects, many of them still blank, and hand refs
 * to DRPopUp, DRController or WeekDaysSwitcher. BuildDailyTask has to run before
 * AddDailyTaskButton, since the button is connected to the controller and fills its fields. Clicks
 * travel back through checked refs, to DRPopUpShow from the button and to the popup's own methods
 * from the window.
 */
#include "scene/meta/daily_task_scene.h"

#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/daily/dr_controller.h"
#include "meta/daily/dr_pop_up.h"
#include "meta/daily/week_days_switcher.h"
#include "scene/round_button.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "table/level.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1300};
constexpr float TASK_Y = 420;
constexpr engine::Vec2 TASK_BOX{780, 150};
constexpr float TASK_FONT = 46;
constexpr float LOGO_Y = 150;
constexpr float LOGO_NUMBER_X = 250;
constexpr float LOGO_NUMBER_FONT = 90;
constexpr float BAR_Y = -120;
constexpr engine::Vec2 BAR_SIZE{640, 70};
constexpr float MINI_X = -380;
constexpr float PROGRESS_FONT = 56;
constexpr float PROGRESS_RAISE = 70;
constexpr float TIMER_Y = -230;
constexpr float TIMER_FONT = 40;
constexpr float BUTTON_Y = -420;
constexpr engine::Vec2 BUTTON_SIZE{460, 160};

constexpr engine::Vec2 TASK_BUTTON_SIZE{220, 240};
constexpr engine::Vec2 TASK_LOGO_SIZE{150, 110};
constexpr float TASK_LOGO_Y = 30;
constexpr engine::Vec2 TASK_BAR_SIZE{180, 30};
constexpr float TASK_BAR_Y = -60;
constexpr float TASK_TIMER_Y = -100;
constexpr float SMALL_FONT = 30;

constexpr const char* TAB_SPRITE = "meta_day_tab";
constexpr const char* TAB_CURRENT_SPRITE = "meta_day_tab_current";
constexpr engine::Vec2 TAB_SIZE{144, 90};
constexpr float TAB_PITCH = 149;
constexpr float TAB_FONT = 22;

// Starts the label empty, since the callers hand a ref to the component that owns its content. A
// box left out is passed on as {}, and the style falls back to Body.
engine::Label& Text(engine::Object& parent, std::string name, float size, engine::Vec2 at, engine::Vec2 box = {},
                    theme::TextStyle style = theme::TextStyle::Body) {
    engine::Label& label = theme::AddLabel(parent, std::move(name), theme::Words::Text(""), style, size, box);
    label.object().SetLocalPosition({at.x, at.y, 0});
    return label;
}

// Sets the look and leaves the fill amount untouched; the window and the button get the same track
// and fill pictures and differ in size and height.
engine::ProgressBar& Bar(engine::Object& parent, std::string name, engine::Vec2 size, float y) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.SetLocalPosition({0, y, 0});
    object.SetDepth(theme::depth::CONTENT);
    auto& bar = object.Add<engine::ProgressBar>();
    bar.backgroundSprite = "progress_track";
    bar.fillSprite = "progress_fill";
    bar.size = size;
    return bar;
}

}  // namespace

engine::Template DailyTaskWindowTemplate(engine::Template startWindow, engine::Template buyLifeWindow) {
    // Both templates are captured by value, because the function runs after this call has
    // returned; each window then gets its own copies in its popup.
    return {DAILY_TASK_WINDOW, [startWindow, buyLifeWindow](engine::Object& root) {
                theme::WindowLook look;
                look.size = WINDOW_SIZE;
                look.title = theme::Words::Text(" ");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& popup = root.Add<meta::DRPopUp>();
                popup.startWindow = startWindow;
                popup.buyLifeWindow = buyLifeWindow;
                // The frame hands its title back as a pointer, so drTitle is set only when there
                // is one; the single space above is all the text it is given here.
                if (parts.title) popup.drTitle = engine::RefTo(*parts.title);
                engine::Object& content = parts.content;
                popup.drTask = engine::RefTo(Text(content, "TaskText", TASK_FONT, {0, TASK_Y}, TASK_BOX));
                engine::Object& logo = content.AddChild("Logo");
                logo.SetLocalPosition({0, LOGO_Y, 0});
                logo.SetDepth(theme::depth::CONTENT);
                popup.drLogo = engine::RefTo(logo.Add<engine::Sprite>());
                popup.drLogoNumber = engine::RefTo(Text(content, "LogoNumber", LOGO_NUMBER_FONT,
                                                        {LOGO_NUMBER_X, LOGO_Y}, {}, theme::TextStyle::Title));
                popup.drProgressBar = engine::RefTo(Bar(content, "ProgressBar", BAR_SIZE, BAR_Y));
                engine::Object& mini = content.AddChild("LogoMini");
                mini.SetLocalPosition({MINI_X, BAR_Y, 0});
                mini.SetDepth(theme::depth::CONTENT_TOP);
                popup.drLogoMini = engine::RefTo(mini.Add<engine::Sprite>());
                // Above the bar, large enough to read at a glance.
                engine::Label& progress =
                    Text(content, "Progress", PROGRESS_FONT, {0, BAR_Y + PROGRESS_RAISE}, {}, theme::TextStyle::Title);
                progress.object().SetDepth(theme::depth::CONTENT_TOP);
                popup.drProgress = engine::RefTo(progress);
                popup.drTimer = engine::RefTo(Text(content, "Timer", TIMER_FONT, {0, TIMER_Y}));
                // Copied into the three click handlers, each of which tests it, so a click after
                // the popup is gone does nothing.
                const auto self = engine::RefTo(popup);
                engine::Button& goOn = theme::AddButton(content, "GoOnButton", theme::ButtonStyle::Main,
                                                        theme::Words::Key("DailyTasks/GoOn"), BUTTON_SIZE);
                goOn.object().SetLocalPosition({0, BUTTON_Y, 0});
                goOn.onClick.push_back([self] {
                    if (self) self->GoOnPlay();
                });
                popup.goOnBtn = goOn.object().ref();
                engine::Button& reward = theme::AddButton(content, "GetRewardButton", theme::ButtonStyle::Main,
                                                          theme::Words::Key("DailyTasks/GetReward"), BUTTON_SIZE);
                // Same place and size as the go-on button; the popup holds both objects and so can
                // show one in place of the other.
                reward.object().SetLocalPosition({0, BUTTON_Y, 0});
                reward.onClick.push_back([self] {
                    if (self) self->GetReward();
                });
                popup.getRewardBtn = reward.object().ref();
                parts.close->onClick.push_back([self] {
                    if (self) self->Exit();
                });
            }};
}

meta::DRController& BuildDailyTask(engine::Scene& scene, table::Level& level, engine::Template window) {
    engine::Object& holder = scene.Create("DRController");
    // The holder is inactive while the controller is added and filled, so that code run on
    // activation already finds the level and the window template. Activating it must stay last.
    holder.SetActive(false);
    auto& task = holder.Add<meta::DRController>();
    task.level = engine::RefTo(level);
    task.taskWindow = std::move(window);
    holder.SetActive(true);
    return task;
}

// The controller has one set of refs, so it serves one button: a second call for the same task
// would point them all at the newer one.
engine::Object& AddDailyTaskButton(engine::Object& parent, engine::Vec2 at, meta::DRController& task) {
    engine::Object& button = parent.AddChild(DAILY_TASK_BUTTON);
    // Stays inactive on return: showing it is left to whoever holds the returned object or
    // task.drButton.
    button.SetActive(false);
    button.SetLocalPosition({at.x, at.y, 0});
    button.SetDepth(theme::depth::CONTENT);
    auto& board = button.Add<engine::Sprite>(theme::sprite::PARCHMENT, TASK_BUTTON_SIZE);
    board.type = engine::SpriteType::Sliced;
    button.Add<engine::TapArea>(TASK_BUTTON_SIZE);
    button.Add<engine::Button>().onClick.push_back([self = engine::RefTo(task)] {
        if (self) self->DRPopUpShow();
    });
    engine::Object& logo = button.AddChild("LogoDR");
    logo.SetLocalPosition({0, TASK_LOGO_Y, 0});
    logo.SetDepth(theme::depth::CONTENT_TOP);
    task.logoDR = engine::RefTo(logo.Add<engine::Sprite>("gold_card", TASK_LOGO_SIZE));
    // At height 30 + 40 = 70 and 70 to the right, the sum sits by the logo's upper right corner,
    // so it is one depth step above the logo.
    engine::Label& target =
        Text(button, "TargetSum", SMALL_FONT, {70, TASK_LOGO_Y + 40}, {}, theme::TextStyle::OnPicture);
    target.object().SetDepth(theme::depth::CONTENT_TOP + 1);
    task.targetSumLable = engine::RefTo(target);
    engine::ProgressBar& bar = Bar(button, "ProgressBar", TASK_BAR_SIZE, TASK_BAR_Y);
    bar.object().SetDepth(theme::depth::CONTENT_TOP);
    task.progrssBar = engine::RefTo(bar);
    // Shares the bar's position at height -60 and starts inactive, so the mark does not cover the
    // progress from the start.
    engine::Object& pickUp = button.AddChild("PickUp");
    pickUp.SetLocalPosition({0, TASK_BAR_Y, 0});
    pickUp.SetDepth(theme::depth::CONTENT_TOP);
    pickUp.Add<engine::Sprite>("meta_task_done");
    pickUp.SetActive(false);
    task.pickUp = pickUp.ref();
    engine::Label& timer = Text(button, "Timer", SMALL_FONT, {0, TASK_TIMER_Y});
    timer.object().SetDepth(theme::depth::CONTENT_TOP);
    task.timer = engine::RefTo(timer);
    task.drButton = button.ref();
    return button;
}

void AddWeekDayTabs(engine::Object& panel, float y) {
    engine::Object& row = panel.AddChild("WeekDaysSwitcher");
    row.SetLocalPosition({0, y, 0});
    // Counts places in the row, while weekday counts from Sunday as 0: place 0 gives 1, and place
    // 6 gives 7 % 7 = 0, so Sunday closes the row.
    for (int day = 0; day < meta::DAYS_IN_WEEK; ++day) {
        // Monday first, as a week reads.
        const int weekday = (day + 1) % meta::DAYS_IN_WEEK;
        engine::Object& tab = row.AddChild(std::string("Tab") + meta::TaskOf(weekday).name);
        tab.SetActive(false);
        // Centres seven tabs on the row: place 0 lies at 149 * -3 = -447, place 3 at 0 and place 6
        // at 447. The pitch of 149 leaves 5 units between tabs 144 wide.
        tab.SetLocalPosition({TAB_PITCH * (static_cast<float>(day) - 3), 0, 0});
        tab.SetDepth(theme::depth::CONTENT_TOP);
        auto& sprite = tab.Add<engine::Sprite>(TAB_SPRITE, TAB_SIZE);
        sprite.type = engine::SpriteType::Sliced;
        tab.Add<engine::TapArea>(TAB_SIZE);
        auto& button = tab.Add<engine::Button>();
        auto& switcher = tab.Add<meta::WeekDaysSwitcher>();
        switcher.Day = weekday;
        switcher.btn = engine::RefTo(button);
        switcher.normalSprite = TAB_SPRITE;
        switcher.currentSprite = TAB_CURRENT_SPRITE;
        engine::Label& label = theme::AddLabel(tab, "Day", theme::Words::Text(""), theme::TextStyle::Body, TAB_FONT,
                                               {TAB_SIZE.x - 6, TAB_SIZE.y - 20});
        label.object().SetDepth(theme::depth::CONTENT_TOP + 1);
        switcher.label = engine::RefTo(label);
        // Activated last, once the switcher has its day, sprites, button and label, for the same
        // reason as the controller's holder.
        tab.SetActive(true);
    }
}

}  // namespace scene
