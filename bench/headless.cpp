// The game without drawing: levels played by the bot as fast as the frames run, game seconds against real ones.
#include <fmt/format.h>

#include <chrono>

#include "bench/benches.h"
#include "bench/session.h"

namespace bench {
namespace {

constexpr double LEAST_TIMES_REAL_TIME = 200;
constexpr double RUN_SECONDS = 10;
constexpr double SMOKE_SECONDS = 0.5;

}  // namespace

Report Headless(const Arguments& arguments) {
    const double seconds = arguments.Number("seconds", arguments.Flag("smoke") ? SMOKE_SECONDS : RUN_SECONDS);
    Session session(arguments.Text("levels", ""));
    session.Start();
    // Nothing is painted, so the frames list nothing to draw.
    session.scene().SetDrawing(false);
    const int count = session.levelCount();
    if (count == 0) throw std::runtime_error("no levels");
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    long frames = 0;
    int played = 0;
    while (elapsed() < seconds)
        frames += session.Play(played++ % count + 1);
    const double real = elapsed();
    const double game = static_cast<double>(frames) * Session::FRAME_SECONDS;
    Report report("headless");
    report.Add("game_seconds", game, "s");
    report.Add("real_seconds", real, "s");
    report.Add("levels_played", played, "");
    report.AtLeast("times_real_time", game / real, "x", LEAST_TIMES_REAL_TIME);
    report.Note(fmt::format("{} frames of 1/60 s, the bot playing the levels in turn", frames));
    return report;
}

}  // namespace bench
