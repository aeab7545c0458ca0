#pragma once
/// How the bot leaves each window a level brings up, as a player bent on starring every level would: the
/// button it taps, in order of preference, and whether that button costs a life.
#include <optional>
#include <span>
#include <string_view>

#include "tools/campaign/screen.h"

namespace campaign {

struct WindowRule {
    std::string_view window;
    std::span<const std::string_view> buttons;
    /// The button starts an attempt, so a life must be there first.
    bool spendsLife = false;
};

struct WindowAction {
    const WindowRule* rule = nullptr;
    std::string path;
};

/// The first window on screen whose preferred button a tap reaches, or any window's button that declines.
std::optional<WindowAction> WindowToLeave(const Screen& screen);

}  // namespace campaign
