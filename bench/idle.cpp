// A dealt table that nobody plays, in the real window loop: the share of a core that the process takes.
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "app/content_root.h"
#include "app/window_loop.h"
#include "bench/benches.h"
#include "bench/display.h"
#include "bench/process_usage.h"
#include "bench/windows_shown.h"
#include "table/level.h"
#include "tools/playtest/table_commands.h"

namespace bench {
namespace {

// A share of one core, summed over the threads of the process.
constexpr double MOST_CORE_PERCENT = 2;
constexpr double PERCENT = 100;
constexpr double RUN_SECONDS = 20;
constexpr double SMOKE_SECONDS = 0.5;
/// The deal's flights and the table's first messages are over by then.
constexpr double SETTLE_SECONDS = 5;
constexpr double SMOKE_SETTLE_SECONDS = 0.5;
// Bounds the wait for the start menu, so that a start that hangs ends in an error.
constexpr double LONGEST_START_SECONDS = 20;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace

// Runs the real window loop with a callback that moves through three phases: wait for the start
// menu and deal, let the table settle, then measure. The callback returns true to go on and false
// to end the loop. Processor time is read at both ends of the last phase and divided by the real
// time between them.
Report Idle(const Arguments& arguments) {
    const double seconds = arguments.Number("seconds", arguments.Flag("smoke") ? SMOKE_SECONDS : RUN_SECONDS);
    const int levelNumber = static_cast<int>(arguments.Number("level", 1));
    const double settle = arguments.Flag("smoke") ? SMOKE_SETTLE_SECONDS : SETTLE_SECONDS;
    // Made before the window loop, since it may have to start a screen and set DISPLAY, and kept
    // until the report has named it.
    const Display display;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("thistledown-bench-idle-{}", ::getpid());
    // Process ids come round again, so a folder left under the same name is cleared first and the
    // game starts without old data.
    std::filesystem::remove_all(folder);
    app::Options options;
    options.data = folder.string();
    options.levels = arguments.Text("levels", "");

    enum class Phase { Starting, Settling, Measuring } phase = Phase::Starting;
    // Restarted at each change of phase, so it times the start, then the settling, then the
    // measurement.
    Clock::time_point since = Clock::now();
    double cpuAtStart = 0, threadAtStart = 0, measured = 0, cpu = 0, loop = 0;
    int frames = 0, paints = 0;
    bool done = false;
    app::RunWindow(options, app::ContentRoot({}), [&](app::App& game, bool painted) {
        switch (phase) {
            case Phase::Starting:
                if (StartMenuShown(game.scene())) {
                    table::Level* level = playtest::LevelScreen(game.scene());
                    if (!level) throw std::runtime_error("no level screen");
                    playtest::DealLevel(game.scene(), *level, levelNumber);
                    phase = Phase::Settling;
                    since = Clock::now();
                } else if (Seconds(since) > LONGEST_START_SECONDS) {
                    throw std::runtime_error("the start menu did not show");
                }
                return true;
            case Phase::Settling:
                if (Seconds(since) < settle) return true;
                // The frame that ends the settling only takes the starting values; counting begins
                // with the next one.
                phase = Phase::Measuring;
                since = Clock::now();
                cpuAtStart = ProcessCpuSeconds();
                threadAtStart = ThreadCpuSeconds();
                return true;
            case Phase::Measuring:
                ++frames;
                paints += painted ? 1 : 0;
                // The last frame ends a little past the wanted time, so the rates divide by what
                // really passed, not by the option.
                measured = Seconds(since);
                if (measured < seconds) return true;
                // Read once, at the end, so that the reading itself costs the measured time nothing.
                cpu = ProcessCpuSeconds() - cpuAtStart;
                loop = ThreadCpuSeconds() - threadAtStart;
                done = true;
                return false;
        }
        // Each phase returns on its own; this only gives the callback a value on every path.
        return false;
    });
    std::filesystem::remove_all(folder);
    // Without the full period, the processor times are still 0 and would read as a perfect result.
    if (!done) throw std::runtime_error("the window closed before the measurement ended");

    Report report("idle");
    // 0.3 processor seconds over 20 real ones make 1.5 %, within the limit; two cores kept busy
    // would give 200 %.
    report.AtMost("core_percent", cpu / measured * PERCENT, "%", MOST_CORE_PERCENT);
    // The loop's own thread, apart from the sound's and the window system's.
    report.Add("loop_thread_percent", loop / measured * PERCENT, "%");
    report.Add("frames_per_second", frames / measured, "/s");
    report.Add("paints_per_second", paints / measured, "/s");
    report.Note(fmt::format("level {} dealt and left alone for {:.1f} s in the window on {}; every thread counted",
                            levelNumber, measured, display.where()));
    return report;
}

}  // namespace bench
