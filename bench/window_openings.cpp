/*
 * Holds the table of openings as plain data, so that adding a window needs no new code here.
 */
#include "bench/window_openings.h"

namespace bench {

const std::vector<WindowOpening>& WindowOpenings() {
    // Built on the first call and shared by later ones. Rows that omit the last field get `leaves`
    // false; only the map sets it.
    static const std::vector<WindowOpening> openings = {
        {"settings",
         OpenedFrom::StartMenu,
         {"tap SettingsButton", "wait 1"},
         "tap OptionsButton",
         "SettingsWindow(Clone)"},
        {"help", OpenedFrom::StartMenu, {"tap SettingsButton", "wait 1"}, "tap HelpButton", "HelpWindow(Clone)"},
        {"credits",
         OpenedFrom::StartMenu,
         {"tap SettingsButton", "wait 1"},
         "tap CreditsButton",
         "CreditsWindow(Clone)"},
        {"social_login", OpenedFrom::StartMenu, {}, "tap LogInButton", "SocialLoginWindow(Clone)"},
        {"map", OpenedFrom::StartMenu, {}, "tap PlayButton", "MapWindow", true},
        {"level_exit", OpenedFrom::Table, {}, "back", "ExitWindow(Clone)"},
    };
    return openings;
}

}  // namespace bench
