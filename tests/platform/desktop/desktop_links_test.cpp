/*
 * Checks which addresses DesktopLinks hands to its launcher program and how it keeps count of the
 * launchers it started. The launcher here is a throwaway shell script in a temporary folder that
 * records its arguments in a file. A test opens an address, then takes the record, which waits for
 * the script and clears the file for the next address. Refused addresses and a launcher that does
 * not exist must make Open return false and leave no launcher running.
 */
#include "platform/desktop/desktop_links.h"

#include "platform/temp_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto SETTLE_LIMIT = 3s;
constexpr auto STEP = 5ms;

/// A launcher that only writes down how many arguments it got and the first of them.
class RecordingLauncher {
  public:
    RecordingLauncher() {
        // The script writes to "partial" and renames it, so a waiting reader that sees the record
        // finds both lines in it. The temporary stream closes at the end of this statement, so the
        // script is complete on disk before it is run.
        std::ofstream(program()) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (folder_ / "partial").string()
                                 << "' && mv '" << (folder_ / "partial").string() << "' '" << record().string()
                                 << "'\n";
        chmod(program().c_str(), S_IRWXU);
    }
    std::string program() const { return (folder_ / "launcher").string(); }
    std::filesystem::path record() const { return folder_ / "record"; }

    /// What the launcher last recorded, waiting for it to run; empty when it never did.
    std::string TakeRecord() const {
        const auto deadline = Clock::now() + SETTLE_LIMIT;
        while (!std::filesystem::exists(record()) && Clock::now() < deadline)
            std::this_thread::sleep_for(STEP);
        std::ostringstream text;
        text << std::ifstream(record()).rdbuf();
        // Removed so that the next call waits for the next launch and does not read this one
        // again.
        std::filesystem::remove(record());
        return text.str();
    }

  private:
    testing::TempFolder folder_;
};

TEST(DesktopLinks, HandsAllowedAddressesToTheLauncherAsOneArgumentWithoutAShell) {
    const RecordingLauncher launcher;
    DesktopLinks links(launcher.program());
    // The first address holds a space, a command substitution, a semicolon and a pipe: a shell
    // would split or run parts of it, and the count of 1 or the text would differ.
    for (const std::string url :
         {"https://example.com/a b?c=1&d=$(touch x);e|f", "mailto:help@example.com?subject=A%20b",
          "market://details?id=com.example.game", "HTTPS://example.com/"}) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(links.Open(url));
        EXPECT_EQ(launcher.TakeRecord(), "1\n" + url + "\n");
    }
    // The record can appear while the script's process is still ending, so the count may need a
    // few rounds of reaping to reach zero.
    const auto deadline = Clock::now() + SETTLE_LIMIT;
    while (links.LaunchersRunning() > 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(STEP);
        links.ReapFinished();
    }
    EXPECT_EQ(links.LaunchersRunning(), 0U);
}

TEST(DesktopLinks, OpensNothingForOtherAddresses) {
    const RecordingLauncher launcher;
    DesktopLinks links(launcher.program());
    for (const std::string url : {"", "http://example.com/", "file:///etc/passwd", "javascript:alert(1)", "ftp://x/",
                                  " https://example.com/", "-https://example.com/", "https"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(links.Open(url));
    }
    EXPECT_EQ(links.LaunchersRunning(), 0U);
    EXPECT_FALSE(std::filesystem::exists(launcher.record()));
}

TEST(DesktopLinks, AMissingLauncherOpensNothing) {
    DesktopLinks links("/nonexistent/launcher");
    // The address is one that opens with a working launcher, so the false comes from the program
    // that cannot be started.
    EXPECT_FALSE(links.Open("https://example.com/"));
    EXPECT_EQ(links.LaunchersRunning(), 0U);
}

}  // namespace
}  // namespace platform
