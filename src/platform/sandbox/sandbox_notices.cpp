/*
 * Holds the newest notice lines in memory and mirrors them to the file. The constructor loads what
 * is there, Schedule and Cancel each build one JSON object, and Append puts its text in both
 * places. A cancel leaves the earlier schedule line as it is; the two are matched by their id.
 */
#include "platform/sandbox/sandbox_notices.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {
namespace {

const char* IconName(NoticeIcon icon) {
    return icon == NoticeIcon::Heart ? "heart" : "bell";
}

}  // namespace

SandboxNotices::SandboxNotices(std::filesystem::path file, const WallClock& clock)
    : file_(std::move(file)), clock_(clock) {
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines_.push_back(std::move(line));
    // An overlong file is cut in memory only; the next Append goes past the cap and so rewrites
    // it.
    while (lines_.size() > MAX_LINES)
        lines_.pop_front();
}

void SandboxNotices::Schedule(const LocalNotice& notice) {
    // Read once, so that "at" and "due" count from the same second: at 1000, a delay of 90.6 gives
    // a due time of 1091.
    const std::int64_t now = clock_.UnixSeconds();
    const auto& c = notice.smallIconColor;
    const nlohmann::json line = {
        {"event", "schedule"},
        {"id", notice.id},
        {"at", now},
        {"due", now + static_cast<std::int64_t>(std::llround(notice.delaySeconds))},
        {"title", notice.title},
        {"message", notice.message},
        {"ticker", notice.ticker},
        {"sound", notice.sound},
        {"vibrate", notice.vibrate},
        {"lights", notice.lights},
        {"smallIcon", IconName(notice.smallIcon)},
        {"smallIconColor", {c.r, c.g, c.b, c.a}},
        {"largeIcon", notice.largeIcon},
    };
    Append(line.dump());
}

void SandboxNotices::Cancel(int id) {
    Append(nlohmann::json{{"event", "cancel"}, {"id", id}, {"at", clock_.UnixSeconds()}}.dump());
}

void SandboxNotices::Append(std::string line) {
    lines_.push_back(std::move(line));
    const bool trimmed = lines_.size() > MAX_LINES;
    if (trimmed) lines_.pop_front();
    if (!trimmed) {
        std::ofstream out(file_, std::ios::app);
        out << lines_.back() << '\n';
        if (!out) throw NoticeError("cannot write " + file_.string());
        return;
    }
    // Past the cap the file is written anew beside the old one and swapped in whole.
    std::filesystem::path fresh = file_;
    fresh += ".new";
    {
        // The inner scope closes the stream before the rename, so the file that is swapped in is
        // no longer open for writing.
        std::ofstream out(fresh, std::ios::trunc);
        for (const auto& kept : lines_)
            out << kept << '\n';
        if (!out) throw NoticeError("cannot write " + fresh.string());
    }
    std::error_code error;
    std::filesystem::rename(fresh, file_, error);
    if (error) throw NoticeError("cannot replace " + file_.string() + ": " + error.message());
}

}  // namespace platform
