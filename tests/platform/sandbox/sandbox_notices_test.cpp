// The stand-in notice service writes what a phone would show, one JSON line each, and keeps only the newest lines.
#include "platform/sandbox/sandbox_notices.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/temp_folder.h"

namespace platform {
namespace {

// Parses each line by itself; a line that is not complete JSON throws and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(SandboxNotices, WritesEachScheduleAndCancelAsOneLineWithItsDueTime) {
    testing::TempFolder folder;
    ManualClock clock(1'000'000);
    const auto file = folder / SandboxNotices::FILE_NAME;
    SandboxNotices notices(file, clock);
    LocalNotice notice;
    notice.id = 77;
    // The delay counts from the clock's time at scheduling: 1'000'000 + 1200 gives the due time
    // 1'001'200 expected below.
    notice.delaySeconds = 1200;
    notice.message = "Жизни снова полны";
    notice.ticker = "Ticker";
    notice.smallIcon = NoticeIcon::Heart;
    // 0.5 and 0.25 are exact in binary, so these floats equal the doubles they are compared with.
    notice.smallIconColor = {1, 0.5f, 0.25f, 1};
    notice.largeIcon = "app_icon";
    notices.Schedule(notice);
    // Moves the time on so that the cancel line must carry its own moment, 1'000'030.
    clock.Advance(30);
    notices.Cancel(77);

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "schedule");
    EXPECT_EQ(lines[0]["id"], 77);
    EXPECT_EQ(lines[0]["due"], 1'001'200);
    EXPECT_EQ(lines[0]["message"], "Жизни снова полны");
    EXPECT_EQ(lines[0]["smallIcon"], "heart");
    EXPECT_EQ(lines[0]["smallIconColor"], nlohmann::json({1, 0.5, 0.25, 1}));
    // Comparing the whole object also rules out extra fields.
    EXPECT_EQ(lines[1], nlohmann::json({{"event", "cancel"}, {"id", 77}, {"at", 1'000'030}}));
}

TEST(SandboxNotices, KeepsTheNewestLinesAcrossRunsAndNoMore) {
    testing::TempFolder folder;
    ManualClock clock(0);
    const auto file = folder / SandboxNotices::FILE_NAME;
    {
        SandboxNotices first(file, clock);
        for (int id = 0; id < 150; ++id)
            first.Cancel(id);
    }
    SandboxNotices second(file, clock);
    // The second object must take up the 150 lines of the first run; had it started empty, it
    // would write over them or count wrongly.
    EXPECT_EQ(second.lines().size(), 150u);
    for (int id = 150; id < 260; ++id)
        second.Cancel(id);
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), SandboxNotices::MAX_LINES);
    // The ids run from 0 to 259, so if the newest MAX_LINES are kept, the oldest of them is 260
    // less that number. Together with the 150 lines above, this needs a MAX_LINES from 150 to 260.
    EXPECT_EQ(lines.front()["id"], 260 - static_cast<int>(SandboxNotices::MAX_LINES));
    EXPECT_EQ(lines.back()["id"], 259);
    // No file of this name may be left beside the record after the writes.
    EXPECT_FALSE(std::filesystem::exists(folder / "notices.jsonl.new"));
}

TEST(SandboxNotices, ANoticeThatCannotBeWrittenIsRefused) {
    testing::TempFolder folder;
    ManualClock clock(0);
    // The parent folder does not exist. Creating the object still succeeds, and the failure shows
    // at the first write, where the caller can handle it.
    SandboxNotices notices(folder / "missing" / SandboxNotices::FILE_NAME, clock);
    EXPECT_THROW(notices.Cancel(1), NoticeError);
}

}  // namespace
}  // namespace platform
