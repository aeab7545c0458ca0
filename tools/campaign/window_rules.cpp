/*
 * Picks the button that gets the bot out of the window in front of it. WindowToLeave tries the
 * named windows in table order, each with its own buttons in order of preference, and falls back
 * on a general list of declining buttons.
 */
#include "tools/campaign/window_rules.h"

#include <array>
#include <string>

namespace campaign {
namespace {

using namespace std::string_view_literals;

constexpr std::array PLAY_ON{"PlayOnButton"sv};
constexpr std::array START{"PlayButton"sv};
constexpr std::array COUNT{"SkipArea"sv};
constexpr std::array WON{"NextButton"sv, "CloseButton"sv};
constexpr std::array DECLINE_CONTINUE{"GiveUpButton"sv, "CloseButton"sv};
constexpr std::array RETRY{"AgainButton"sv};
constexpr std::array NEW_PLACE{"NextButton"sv, "CloseButton"sv};
constexpr std::array TASK{"GetRewardButton"sv, "GoOnButton"sv, "CloseButton"sv};
constexpr std::array UNDO{"UndoNoButton"sv};
/// The stand-ins for a video advert and a store's payment sheet: skipped and cancelled.
constexpr std::array VIDEO{"SkipButton"sv};
constexpr std::array STORE{"CancelButton"sv};
/// Buttons that leave any other window without spending anything.
constexpr std::array DECLINE{"CloseButton"sv, "LaterButton"sv, "OkButton"sv, "GoOnButton"sv, "SignInCancelButton"sv};

// The order is the priority when several of these windows are shown at once: the exit window is
// answered before a start window.
constexpr std::array RULES{
    WindowRule{"ExitWindow(Clone)", PLAY_ON},
    WindowRule{"UndoWindow(Clone)", UNDO},
    WindowRule{"StartLevelWindow(Clone)", START, true},
    WindowRule{"EndLevelWindow(Clone)", COUNT},
    WindowRule{"WinnerLevelWindow(Clone)", WON},
    WindowRule{"ContinueLevelWindow(Clone)", DECLINE_CONTINUE},
    WindowRule{"LoseLevelWindow(Clone)", RETRY, true},
    WindowRule{"NewPackOpen(Clone)", NEW_PLACE},
    WindowRule{"DaylyReward(Clone)", TASK},
    WindowRule{"TestVideoDialog", VIDEO},
    WindowRule{"TestStoreDialog", STORE},
};
constexpr WindowRule ANY_WINDOW{"(Clone)", DECLINE};

std::optional<WindowAction> Leave(const Screen& screen, const WindowRule& rule) {
    // The window's name and a slash must be in the button's path, since names such as
    // "CloseButton" occur in several windows.
    for (const std::string_view button : rule.buttons)
        if (auto path = screen.Tappable(button, std::string(rule.window) + "/")) return WindowAction{&rule, *path};
    return std::nullopt;
}

}  // namespace

std::optional<WindowAction> WindowToLeave(const Screen& screen) {
    // A window that is shown but has no reachable button does not end the search; later rules
    // still get their turn.
    for (const WindowRule& rule : RULES)
        if (screen.Has(rule.window))
            if (auto action = Leave(screen, rule)) return action;
    // This also covers the windows named above: a start window whose "PlayButton" takes no tap but
    // whose "CloseButton" does is closed here, under a rule that spends no life.
    for (const std::string_view button : ANY_WINDOW.buttons)
        if (auto path = screen.Tappable(button, ANY_WINDOW.window)) return WindowAction{&ANY_WINDOW, *path};
    return std::nullopt;
}

}  // namespace campaign
