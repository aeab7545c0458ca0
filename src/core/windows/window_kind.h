#pragma once
/// Which app-wide flag a window sets while it is open, told by its object name: the shop, the second popups over
/// a window, the story, and every other window a popup.
#include <string_view>

namespace core {

enum class WindowKind { Popup, SecondPopup, Shop, Story };

WindowKind KindOfWindow(std::string_view objectName);
/// The game manager's flag for the kind.
bool& FlagOf(WindowKind kind);

}  // namespace core
