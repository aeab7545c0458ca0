#pragma once
/// The game in its desktop window: the app, the window and the sound, and the loop that runs a frame, paints it
/// when something changed and sleeps until the next one. The game's main and the benchmarks run the same loop.
#include <filesystem>
#include <functional>

#include "app/app.h"
#include "app/options.h"

namespace app {

/// Hears the loop after each of its turns, with whether that frame was painted; returning false ends the loop.
using LoopWatch = std::function<bool(App& game, bool painted)>;
/// Hears the window's first painting, which shows the loading window while the game is still being built.
using PaintWatch = std::function<void()>;

/// Runs the game until its window is closed, the game quits or the watch says stop. Throws with one line naming
/// the cause when the settings, the content, the data folder or the display are unusable.
void RunWindow(const Options& options, const std::filesystem::path& content, const LoopWatch& watch = {},
               const PaintWatch& firstPainted = {});

}  // namespace app
