// The fullest table: each frame's time with its drawing while the bot plays, the deal, and the opening of every
// window in the table of window_openings.cpp.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "bench/benches.h"
#include "bench/bot.h"
#include "bench/painted_frames.h"
#include "bench/session.h"
#include "bench/window_openings.h"
#include "bench/windows_shown.h"
#include "engine/scene.h"

namespace bench {
namespace {

constexpr double MOST_FRAME_P99_MS = 8;
constexpr double MOST_OPENING_MS = 50;
constexpr double MILLISECONDS = 1000;
constexpr int FRAMES = 3600;
constexpr int SMOKE_FRAMES = 30;
/// The showcase's table with every obstacle.
constexpr int FULLEST_LEVEL = 3;
constexpr const char* SHOWCASE = "tools/playtest/levels/showcase";
constexpr const char* SETTLE = "wait 1.5";
/// The back key closes a window; a few presses close those that the end of an attempt stacked.
constexpr int BACK_PRESSES = 4;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count() * MILLISECONDS;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

std::string ShowcaseLevels() {
    return (std::filesystem::path(THISTLEDOWN_SOURCE_DIR) / SHOWCASE).string();
}

/// One command and the painting of the frame it ran, in milliseconds.
double TimedCommand(Session& session, PaintedFrames& painter, const std::string& command) {
    const auto start = Clock::now();
    session.Run(command);
    painter.AfterFrame();
    return Ms(start);
}

/// One command, its last frame painted as the window would paint it: an opening then pays only for what it shows
/// itself, as the screen under it was painted when that showed.
void PaintedCommand(Session& session, PaintedFrames& painter, const std::string& command) {
    session.Run(command);
    painter.AfterFrame();
}

/// Opens each window of the table from where it opens, and closes it again with the back key. An opening that
/// leaves for good is timed once, when `leaving`, after the others.
void TimeOpenings(Session& session, PaintedFrames& painter, OpenedFrom from, Report& report, bool again = false,
                  bool leaving = false) {
    for (const WindowOpening& opening : WindowOpenings()) {
        if (opening.from != from || opening.leaves != leaving) continue;
        // The opener may still be in reach from the line before, as the drawer of the settings stays out.
        constexpr std::string_view TAP = "tap ";
        const bool inReach =
            opening.open.starts_with(TAP) && Tappable(session.scene(), opening.open.substr(TAP.size()));
        if (!inReach)
            for (const std::string& command : opening.before)
                PaintedCommand(session, painter, command);
        const double ms = TimedCommand(session, painter, opening.open);
        if (!session.scene().Find(opening.shows))
            throw std::runtime_error(fmt::format("{} did not open {}", opening.open, opening.shows));
        // A second opening finds the window's pictures and texts made: it shows what the first one paid for them.
        if (again)
            report.Add("reopen_" + opening.name + "_ms", ms, "ms");
        else
            report.AtMost("open_" + opening.name + "_ms", ms, "ms", MOST_OPENING_MS);
        PaintedCommand(session, painter, SETTLE);
        while (!leaving && OpenWindows(session.scene()) > 0) {
            session.Run("back");
            PaintedCommand(session, painter, SETTLE);
        }
    }
}

/// The openings that leave the start menu for good, in turn from a start of their own, as a player's first ones.
void TimeLeavingOpenings(const Arguments& arguments, Report& report) {
    Session session(arguments.Text("levels", ShowcaseLevels()));
    PaintedFrames painter(session.scene());
    session.Start();
    painter.AfterFrame();
    TimeOpenings(session, painter, OpenedFrom::StartMenu, report, false, true);
}

/// The start menu's windows, then the fullest table played, dealt again and its windows opened.
void PlayTable(const Arguments& arguments, Report& report) {
    const int wanted = static_cast<int>(arguments.Number("frames", arguments.Flag("smoke") ? SMOKE_FRAMES : FRAMES));
    const int level = static_cast<int>(arguments.Number("level", FULLEST_LEVEL));
    Session session(arguments.Text("levels", ShowcaseLevels()));
    PaintedFrames painter(session.scene());
    session.Start();
    painter.AfterFrame();
    TimeOpenings(session, painter, OpenedFrom::StartMenu, report);
    TimeOpenings(session, painter, OpenedFrom::StartMenu, report, true);

    const std::string deal = fmt::format("level {}", level);
    std::vector<double> deals{TimedCommand(session, painter, deal)};
    std::vector<double> frames, paints;
    std::optional<Bot> bot(std::in_place, session.scene());
    while (static_cast<int>(frames.size()) < wanted) {
        if (!bot->BeforeFrame(Session::FRAME_SECONDS)) {
            // A new attempt at the same table once the bot's ends, each deal timed on its own.
            session.Run(SETTLE);
            deals.push_back(TimedCommand(session, painter, deal));
            bot.emplace(session.scene());
            continue;
        }
        const auto start = Clock::now();
        session.driver().Step();
        // The window paints only the frames that changed what is drawn.
        const double painted = session.scene().drawChanged() ? painter.AfterFrame() : 0;
        frames.push_back(Ms(start));
        paints.push_back(painted * MILLISECONDS);
    }
    report.Add("frame_p50_ms", Percentile(frames, 0.5), "ms");
    report.AtMost("frame_p99_ms", Percentile(frames, 0.99), "ms", MOST_FRAME_P99_MS);
    report.Add("frame_max_ms", Percentile(frames, 1), "ms");
    report.Add("paint_p99_ms", Percentile(paints, 0.99), "ms");
    report.AtMost("deal_ms", Percentile(deals, 1), "ms", MOST_OPENING_MS);
    // The first deal reads and scales every card face it shows; a deal again finds them made.
    report.Add("first_deal_ms", deals.front(), "ms");
    if (deals.size() > 1) report.Add("deal_again_ms", Percentile({deals.begin() + 1, deals.end()}, 1), "ms");
    // The bot may have left the table at its end, its windows open: the windows of the table open from a new deal.
    session.Run(SETTLE);
    for (int press = 0; press < BACK_PRESSES && OpenWindows(session.scene()) > 0; ++press) {
        session.Run("back");
        session.Run(SETTLE);
    }
    session.Run(deal);
    PaintedCommand(session, painter, SETTLE);
    TimeOpenings(session, painter, OpenedFrom::Table, report);
    TimeOpenings(session, painter, OpenedFrom::Table, report, false, true);
    report.Note(
        fmt::format("{} frames of level {} with drawing at 576 x 1024, the bot playing; {} deals, the slowest "
                    "counted",
                    frames.size(), level, deals.size()));
}

}  // namespace

Report Frame(const Arguments& arguments) {
    Report report("frame");
    PlayTable(arguments, report);
    TimeLeavingOpenings(arguments, report);
    return report;
}

}  // namespace bench
