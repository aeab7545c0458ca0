#include "scene/meta/meta_game.h"

#include "engine/scene.h"
#include "meta/daily/dr_controller.h"
#include "meta/stories/story_controller.h"
#include "scene/meta/daily_task_scene.h"
#include "scene/meta/story_scene.h"
#include "scene/meta/tutorial_scene.h"
#include "scene/meta/wheel_scene.h"
#include "scene/screens/debug_panel.h"
#include "scene/screens/start_menu.h"
#include "scene/theme/button.h"

namespace scene {
namespace {

/// Beside the settings gear in the start menu's bottom left corner.
constexpr engine::Vec2 JOURNAL_BUTTON_AT{-220, -860};
/// Below the panel's own buttons.
constexpr float WEEKDAY_TABS_Y = -50;
/// The bottom row, beside the button that breaks the test blocks.
constexpr engine::Vec2 WHEEL_BUTTON_AT{-260, -200};
constexpr engine::Vec2 WHEEL_BUTTON_SIZE{360, 110};

/// Opens the wheel for testers until the locations screen's wheel button does.
void AddWheelTestButton(engine::Object& panel, engine::Vec2 at) {
    engine::Button& button = theme::AddButton(panel, "WheelTestButton", theme::ButtonStyle::Other,
                                              theme::Words::Key("Wheel/Title"), WHEEL_BUTTON_SIZE, 40);
    button.object().SetLocalPosition({at.x, at.y, 0});
    button.onClick.push_back([wheel = WheelWindowTemplate(), &scene = panel.scene()] { OpenWheel(scene, wheel); });
}

}  // namespace

void BuildStoriesTasksWheelAndTutorial(engine::Scene& scene, engine::Object& menuRoot, engine::Object& uiRoot,
                                       table::Level& level, meta::StoryBook stories, engine::Template dailyTaskWindow) {
    meta::StoryController& player = BuildStoryPlayer(scene, uiRoot, level, std::move(stories));
    BuildDailyTask(scene, level, std::move(dailyTaskWindow));
    BuildTutorialOverlay(level);
    if (engine::Object* menu = menuRoot.FindChild(START_MENU)) {
        AddStoryJournalButton(*menu, JOURNAL_BUTTON_AT, player);
        if (engine::Object* debug = menu->FindChild(DEBUG_PANEL)) {
            AddWeekDayTabs(*debug, WEEKDAY_TABS_Y);
            AddWheelTestButton(*debug, WHEEL_BUTTON_AT);
        }
    }
}

}  // namespace scene
