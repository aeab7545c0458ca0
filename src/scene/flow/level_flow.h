#pragma once
/// The level flow on the level screen and the windows around a level: the boosters and magic-card buttons with
/// their badges, the aside slot's tap, and the templates of the score count, win, lose, continue, start and
/// new-location windows that the level screen and its windows open.
#include "engine/template.h"

namespace table {
class Level;
}

namespace scene {

/// The templates that the flow's windows open of one another; the shop's window is the shop's to fill.
struct FlowWindows {
    engine::Template startLevel, newLocation, magicHelp;
};

/// Puts the level flow on the built level screen and gives it its window templates.
void BuildLevelFlow(table::Level& level);

/// Each window's template, as the level screen and the other windows hold them.
engine::Template ScoreCountWindow();
engine::Template WinWindow(const FlowWindows& windows);
engine::Template LoseWindow();
engine::Template ContinueWindow();
engine::Template StartLevelWindow(const FlowWindows& windows);
engine::Template NewLocationWindow(const FlowWindows& windows);
engine::Template MagicHelpWindow();

/// The booster row's and the magic-card row's components and badges on the level screen's buttons.
void FillBoosterButtons(table::Level& level);

}  // namespace scene
