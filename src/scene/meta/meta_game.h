#pragma once
/// The meta-game's stories, daily task, wheel and tutorial in the scene: the components that live for the whole
/// run, the overlay on the level screen, the start menu's journal button and the developers' weekday tabs.
#include "engine/object.h"
#include "engine/template.h"
#include "meta/stories/story_book.h"

namespace table {
class Level;
}

namespace scene {

/// `menuRoot` holds the start menu, `uiRoot` the level screen and the windows; `dailyTaskWindow` is the daily
/// task's window, which leads on to the level start window.
void BuildStoriesTasksWheelAndTutorial(engine::Scene& scene, engine::Object& menuRoot, engine::Object& uiRoot,
                                       table::Level& level, meta::StoryBook stories, engine::Template dailyTaskWindow);

}  // namespace scene
