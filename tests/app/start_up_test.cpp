// What the game says when it cannot start: one clear line that names the cause.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "app/content_root.h"
#include "app/options.h"
#include "engine/assets.h"

namespace app {
namespace {

using ::testing::HasSubstr;

std::filesystem::path TempFolder(const std::string& name) {
    auto folder =
        std::filesystem::temp_directory_path() / ("thistledown-start-" + name + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so that each test starts from
    // an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs the call and returns the message of the standard exception it throws. An empty result means
// that nothing was thrown, so a check for a non-empty fragment then fails as it should. An
// exception of another type is not caught and fails the test by itself.
std::string ErrorOf(const std::function<void()>& start) {
    try {
        start();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(StartUp, RefusesUnknownOptionsAndServersThatAreNeitherSecureNorLocal) {
    // Each argument list starts with the program's name, as argv does.
    const struct {
        std::vector<const char*> arguments;
        const char* expected;
    } cases[] = {
        {{"thistledown", "--colour", "red"}, "--colour"},
        {{"thistledown", "--server", "http://example.com/facebook"}, "plain http to this machine only"},
        {{"thistledown", "--server", "ftp://127.0.0.1/"}, "expected https://host/path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The vector has no terminating null pointer, so the parser has to go by the count alone.
        EXPECT_THAT(ErrorOf([&] { ParseOptions(static_cast<int>(c.arguments.size()), c.arguments.data(), false); }),
                    HasSubstr(c.expected));
    }
    const char* local[] = {"thistledown", "--server", "http://127.0.0.1:8080/facebook", "--offline"};
    // The 4 is the length of the array above, program name included, and must change with it.
    const Options options = ParseOptions(4, local, false);
    EXPECT_EQ(options.server, "http://127.0.0.1:8080/facebook");
    EXPECT_TRUE(options.offline);
}

TEST(StartUp, NamesTheFileAndKeyOfABrokenOrMistypedSettingsFile) {
    const auto folder = TempFolder("settings");
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"[server\naddress = 1", "overrides.toml:1"},
        {"[server]\nadress = \"x\"", "unknown setting server.adress"},
        {"[window]\nwidth = \"wide\"", "window.width must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto file = folder / "overrides.toml";
        // Opening the stream truncates the file, so each case replaces the text of the one before,
        // and the stream closes at the end of the statement, before the settings are loaded.
        std::ofstream(file) << c.text;
        Options options;
        options.settings = file.string();
        const std::string error = ErrorOf([&] { LoadSettings(options, ContentRoot({})); });
        EXPECT_THAT(error, HasSubstr(c.expected));
        // Checked apart because two of the fragments name only a key: a message about a key must
        // still say which file holds it.
        EXPECT_THAT(error, HasSubstr("overrides.toml"));
    }
}

TEST(StartUp, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    const auto folder = TempFolder("second");
    Options options;
    options.data = folder.string();
    engine::PlainAssets assets;
    engine::SilentAudio audio;
    // This copy has to stay alive until the check below is done, as it is the one that holds the
    // data folder.
    App first(options, Mode::Headless, ContentRoot({}), assets, audio);
    EXPECT_THAT(ErrorOf([&] { App second(options, Mode::Headless, ContentRoot({}), assets, audio); }),
                HasSubstr("another copy of Thistledown"));
}

TEST(StartUp, AnUnwritableDataFolderIsNamed) {
    Options options;
    options.data = "/proc/self/fdinfo";  // not writable, even by root
    engine::PlainAssets assets;
    engine::SilentAudio audio;
    EXPECT_THAT(ErrorOf([&] { App game(options, Mode::Headless, ContentRoot({}), assets, audio); }),
                HasSubstr("/proc/self/fdinfo"));
}

}  // namespace
}  // namespace app
