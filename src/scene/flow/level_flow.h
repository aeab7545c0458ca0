#pragma once
/// The level flow on the level screen and the windows around a level: the boosters and magic-card buttons with
/// their badges, the aside slot's tap, and the templates of the score count, win, lose, continue, start and
/// new-location windows that the level screen and its windows open.
#include "core/settings.h"
#include "engine/template.h"

namespace table {
class Level;
}

namespace scene {

/// The windows of other topics that the flow opens: the gold shop, the magic-card buy window, the buy-life window
/// and the daily-task window. Left empty, the flow opens nothing in their place.
struct OutsideWindows {
    engine::Template shopGold, buyMagicCard, buyLife, dailyTask;
};

/// The templates that the flow's windows open of one another, and those of other topics.
struct FlowWindows {
    engine::Template startLevel, newLocation, magicHelp;
    OutsideWindows outside;
};

/// Puts the level flow on the built level screen and gives it its window templates. The templates come back, so
/// that the map's level buttons open the same start window.
FlowWindows BuildLevelFlow(table::Level& level, const core::Settings& settings, const OutsideWindows& outside = {});

/// Each window's template, as the level screen and the other windows hold them.
engine::Template ScoreCountWindow();
engine::Template WinWindow(const FlowWindows& windows);
engine::Template LoseWindow(const FlowWindows& windows);
engine::Template ContinueWindow(const FlowWindows& windows);
engine::Template StartLevelWindow(const FlowWindows& windows);
engine::Template NewLocationWindow(const FlowWindows& windows);
engine::Template MagicHelpWindow();

/// The booster row's and the magic-card row's components and badges on the level screen's buttons.
void FillBoosterButtons(table::Level& level, const OutsideWindows& outside);
/// The labels under the star bar that tell the first levels' thresholds.
void AddHelpStars(table::Level& level);
/// The areas over the star bar's stars that make a star swell and ebb while it is held.
void AddStarAreas(table::Level& level);

}  // namespace scene
