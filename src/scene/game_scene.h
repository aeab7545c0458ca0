#pragma once
/// Builds the one scene of the game: the components that live for the whole run, the interface roots and the
/// screens that live under them, with their fields filled from the settings.
#include "core/settings.h"
#include "engine/scene.h"
#include "meta/stories/story_book.h"
#include "table/level_file.h"

namespace scene {

/// `levels` are every level record and the surprise rules of each location, as the level files hold them;
/// `stories` the stories with their texts.
void BuildGameScene(engine::Scene& scene, const core::Settings& settings, table::LevelBook levels = {},
                    meta::StoryBook stories = {});

/// Only the loading window, under the root that the game scene puts it in: what a window shows while the game
/// scene is still being built.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scene
