#include "scene/flow/level_flow.h"
#include "scene/theme/theme.h"

#include "table/level.h"

namespace scene {

void BuildLevelFlow(table::Level& level) {
    FillBoosterButtons(level);
    FlowWindows windows;
    windows.magicHelp = MagicHelpWindow();
    windows.startLevel = StartLevelWindow(windows);
    windows.newLocation = NewLocationWindow(windows);
    level.wndWinnerCalculation = ScoreCountWindow();
    level.wndWinner = WinWindow(windows);
    level.wndLose = LoseWindow();
    level.wndContinue = ContinueWindow();
}

}  // namespace scene
