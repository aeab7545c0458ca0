#include "scene/flow/level_flow.h"
#include "scene/theme/theme.h"

#include "scene/screens/shell_screens.h"
#include "table/level.h"

namespace scene {

FlowWindows BuildLevelFlow(table::Level& level, const core::Settings& settings, const OutsideWindows& outside) {
    FillBoosterButtons(level, outside);
    AddHelpStars(level);
    AddStarAreas(level);
    FlowWindows windows;
    windows.outside = outside;
    windows.magicHelp = MagicHelpWindow();
    windows.startLevel = StartLevelWindow(windows);
    windows.newLocation = NewLocationWindow(windows);
    level.wndWinnerCalculation = ScoreCountWindow();
    level.wndWinner = WinWindow(windows);
    // A win of level 5 asks for a rating first; the win window follows as the rate window closes.
    level.wndRateUs = RateWindow(settings, level.wndWinner);
    level.wndLose = LoseWindow(windows);
    level.wndContinue = ContinueWindow(windows);
    return windows;
}

}  // namespace scene
