#include "scene/flow/level_flow.h"
#include "scene/theme/theme.h"

#include "table/level.h"

namespace scene {

FlowWindows BuildLevelFlow(table::Level& level, const OutsideWindows& outside) {
    FillBoosterButtons(level, outside);
    AddHelpStars(level);
    FlowWindows windows;
    windows.outside = outside;
    windows.magicHelp = MagicHelpWindow();
    windows.startLevel = StartLevelWindow(windows);
    windows.newLocation = NewLocationWindow(windows);
    level.wndWinnerCalculation = ScoreCountWindow();
    level.wndWinner = WinWindow(windows);
    level.wndLose = LoseWindow(windows);
    level.wndContinue = ContinueWindow(windows);
    return windows;
}

}  // namespace scene
