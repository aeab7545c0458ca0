#pragma once
/// A closing window raises the bus event named exactly like its object; these are the ones that the next step of a
/// flow listens for.
#include <string>
#include <string_view>

#include "engine/object.h"

namespace core {

struct WindowClosedEvent {
    static constexpr std::string_view StartLevelWindow = "StartLevelWindow(Clone)";
    static constexpr std::string_view EndLevelWindow = "EndLevelWindow(Clone)";
    static constexpr std::string_view ExitWindow = "ExitWindow(Clone)";
    static constexpr std::string_view BonusWindow = "BonusWindow(Clone)";
    static constexpr std::string_view BuyLifeWindow = "BuyLifeWindow(Clone)";
    static constexpr std::string_view DaylyReward = "DaylyReward(Clone)";
    static constexpr std::string_view NewPackOpen = "NewPackOpen(Clone)";
    static constexpr std::string_view WinnerLevelWindow = "WinnerLevelWindow(Clone)";

    /// The event of a window, such as the lose window, that listens for its own closing.
    static const std::string& Of(const engine::Object& window) { return window.name(); }
};

}  // namespace core
