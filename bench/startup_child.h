#pragma once
/// The processes that the startup benchmark times: a bare SDL window that paints one frame, or the game in its
/// window until the start menu shows. Each writes a line to standard output at each moment the parent times.
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// The first word that makes the benchmark program a child: `startup-child bare` or `startup-child game DATA`.
inline constexpr std::string_view STARTUP_CHILD = "startup-child";
/// The lines written: the first frame is on screen; the start menu is.
inline constexpr std::string_view PAINTED_LINE = "painted";
inline constexpr std::string_view MENU_LINE = "menu";

int RunStartupChild(const std::vector<std::string>& words);

}  // namespace bench
