/*
 * Polls `flag` each frame and clears it before opening the window, so one setting opens one
 * window.
 */
#include "core/shell/debug_testing.h"

#include "core/windows/add_window.h"

namespace core {

void DebugTesting::Update() {
    if (!flag) return;
    flag = false;
    PopUpAction();
}

void DebugTesting::PopUpAction() {
    AddWindow(scene(), actionWindow, false);
}

}  // namespace core
