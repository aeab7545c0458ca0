// The start: a bare SDL window's first painted frame against the game's, in fresh processes of this program, and
// the game's time to its start menu from a new data folder.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "bench/benches.h"
#include "bench/child_process.h"
#include "bench/display.h"
#include "bench/startup_child.h"

namespace bench {
namespace {

constexpr double MOST_FIRST_PAINT_RATIO = 1.7;
constexpr double MOST_START_MENU_MS = 2000;
/// The login routine waits this long before it loads the player, so the start menu cannot come sooner.
constexpr double LOGIN_WAIT_MS = 1500;
constexpr double CHILD_SECONDS = 30;
constexpr double MILLISECONDS = 1000;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count() * MILLISECONDS;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Times one child from its start to each line it writes.
struct Timed {
    double painted = 0, menu = 0;
};

Timed RunChild(const std::vector<std::string>& words) {
    const auto start = Clock::now();
    ChildProcess child(words);
    Timed timed;
    while (const auto line = child.ReadLine(CHILD_SECONDS)) {
        if (*line == PAINTED_LINE) timed.painted = Since(start);
        if (*line == MENU_LINE) timed.menu = Since(start);
    }
    if (child.Wait() != 0 || timed.painted == 0) throw std::runtime_error(fmt::format("{} failed", words[1]));
    return timed;
}

}  // namespace

Report Startup(const Arguments& arguments) {
    const int runs = static_cast<int>(arguments.Number("runs", arguments.Flag("smoke") ? 1 : 5));
    const Display display;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("thistledown-bench-start-{}", ::getpid());
    std::vector<double> bare, game, menu;
    // Turn about, so that the machine's moods fall on both alike.
    for (int run = 0; run < runs; ++run) {
        bare.push_back(RunChild({arguments.executable(), std::string(STARTUP_CHILD), "bare"}).painted);
        std::filesystem::remove_all(folder);
        const Timed timed = RunChild({arguments.executable(), std::string(STARTUP_CHILD), "game", folder.string()});
        game.push_back(timed.painted);
        menu.push_back(timed.menu);
    }
    std::filesystem::remove_all(folder);
    if (std::find(menu.begin(), menu.end(), 0.0) != menu.end()) throw std::runtime_error("the start menu did not show");

    Report report("startup");
    const double bareMs = Median(bare), gameMs = Median(game), menuMs = Median(menu);
    report.Add("bare_first_paint_ms", bareMs, "ms");
    report.Add("game_first_paint_ms", gameMs, "ms");
    report.AtMost("first_paint_ratio", gameMs / bareMs, "x", MOST_FIRST_PAINT_RATIO);
    report.AtMost("start_menu_ms", menuMs, "ms", MOST_START_MENU_MS);
    report.Add("start_menu_beyond_login_wait_ms", menuMs - LOGIN_WAIT_MS, "ms");
    report.Note(fmt::format("medians of {} runs each on {}, from a new data folder", runs, display.where()));
    return report;
}

}  // namespace bench
