// The stand-ins' records stay bounded: past the cap a file moves aside to ".1" and a fresh one begins, so the newest
// lines are always kept, in order, and the two files never pass twice the cap.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/sandbox/json_lines_file.h"
#include "platform/sandbox/sandbox_devtodev.h"
#include "platform/sandbox/sandbox_game_analytics.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// A file that cannot be opened gives an empty list, not an error, so callers check for lines where
// they expect some.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The overload with an error code does not throw; a missing file counts as 0 bytes.
std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

TEST(BoundedRecords, TheNewestLinesAreKeptInOrderAcrossTheTwoFilesAndARestartCountsWhatIsThere) {
    testing::TempFolder folder;
    // A line such as {"n":42} takes 9 bytes with its line break, so about 44 of them fit under the
    // cap and 100 lines must overflow it more than once.
    constexpr std::uintmax_t CAP = 400;
    const auto path = folder / "record.jsonl";
    {
        JsonLinesFile file(path, CAP);
        for (int n = 0; n < 100; ++n)
            file.Append(nlohmann::json{{"n", n}}.dump());
    }
    // Opened again, as by the next run, it goes on from the size it finds.
    JsonLinesFile reopened(path, CAP);
    reopened.Append(nlohmann::json{{"n", 100}}.dump());

    EXPECT_LE(SizeOf(path), CAP);
    EXPECT_LE(SizeOf(reopened.previous()), CAP);
    // The previous file holds the older lines, so it is read first and the current file is added
    // after it.
    std::vector<std::string> kept = ReadLines(reopened.previous());
    for (std::string& line : ReadLines(path))
        kept.push_back(std::move(line));
    // More than 30 lines can only remain if a well-filled earlier file was kept when the new one
    // began.
    ASSERT_GT(kept.size(), 30u);
    // The numbers must run without a gap up to 100. With 50 lines kept, for example, the first is
    // 101 - 50 + 0 = 51 and the last 101 - 50 + 49 = 100.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(nlohmann::json::parse(kept[i])["n"], 101 - kept.size() + i);
}

TEST(BoundedRecords, EveryStandInKeepsItsFileUnderTheCap) {
    testing::TempFolder folder;
    // The clock is never advanced, so each record carries the time 1'000'000 that is checked
    // below.
    ManualClock clock(1'000'000);
    constexpr std::uintmax_t CAP = 2000;
    SandboxDevtodev devtodev(folder / SandboxDevtodev::FILE_NAME, clock, CAP);
    SandboxGameAnalytics gameAnalytics(folder / SandboxGameAnalytics::FILE_NAME, clock, CAP);
    SandboxSocialNetwork social(folder / SandboxSocialNetwork::FILE_NAME, clock, CAP);
    const struct {
        const char* file;
        std::function<void(int)> send;
    } cases[] = {
        {SandboxDevtodev::FILE_NAME,
         [&](int n) {
             devtodev.CustomEvent("Levels selection", {{"level", n}});
         }},
        {SandboxGameAnalytics::FILE_NAME, [&](int n) { gameAnalytics.DesignEvent("Level_selection:x", n); }},
        {SandboxSocialNetwork::FILE_NAME,
         [&](int n) {
             social.LogAppEvent("fb_show_special_offer", {{"n", std::to_string(n)}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each line is longer than 20 bytes, so 500 of them come to over 10,000 bytes and pass the
        // cap of 2000 several times.
        for (int n = 0; n < 500; ++n)
            c.send(n);
        const auto path = folder / c.file;
        EXPECT_LE(SizeOf(path), CAP);
        // A file that moved aside while less than half full would mean that lines are given up too
        // early.
        EXPECT_GT(SizeOf(path.string() + ".1"), CAP / 2);
        const auto lines = ReadLines(path);
        ASSERT_FALSE(lines.empty());
        const nlohmann::json last = nlohmann::json::parse(lines.back());
        EXPECT_EQ(last.begin().key(), "at");
        EXPECT_EQ(last["at"], 1'000'000);
    }
}

TEST(BoundedRecords, AFileThatCannotBeWrittenIsReportedOnceAndTheEventsAreDropped) {
    testing::TempFolder folder;
    ManualClock clock(0);
    std::vector<std::string> warnings;
    // The handler sees all log messages and keeps the warnings only. It holds a reference to
    // `warnings`, so it is removed before that vector goes out of scope.
    const int handler = engine::Log::AddHandler([&](engine::LogType type, std::string_view text) {
        if (type == engine::LogType::Warning) warnings.emplace_back(text);
    });
    // A folder where the file should be.
    std::filesystem::create_directory(folder / "blocked.jsonl");
    SandboxGameAnalytics gameAnalytics(folder / "blocked.jsonl", clock);
    EXPECT_THROW(JsonLinesFile(folder / "blocked.jsonl").Append("{}"), RecordError);
    gameAnalytics.DesignEvent("App_launch");
    gameAnalytics.DesignEvent("Game_started");
    engine::Log::RemoveHandler(handler);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("blocked.jsonl"));
}

}  // namespace
}  // namespace platform
