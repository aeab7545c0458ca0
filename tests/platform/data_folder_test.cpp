// The data folder is found, made and locked, and each refusal names its cause and the folder.
#include "platform/desktop/data_folder.h"

#include "store_fixture.h"

#include <gmock/gmock.h>

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

// The environment's values come in as arguments, so the cases need not change the real
// environment. An empty, missing or relative XDG folder is passed over in favour of the home
// folder.
TEST(DataFolderPath, ComesFromTheOptionThenXdgDataHomeThenHome) {
    const struct {
        const char *explicitPath, *xdg, *home, *expected;
    } cases[] = {
        {"/x/data", "/xdg", "/home/p", "/x/data"},
        {"", "/xdg", "/home/p", "/xdg/thistledown"},
        {"", "", "/home/p", "/home/p/.local/share/thistledown"},
        {"", nullptr, "/home/p", "/home/p/.local/share/thistledown"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/thistledown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DataFolder::Resolve(c.explicitPath, c.xdg, c.home), c.expected);
    }
    EXPECT_TRUE(DataFolder::Resolve("relative", nullptr, nullptr).is_absolute());
    // With no option, no XDG folder and an empty home there is nothing left to choose, which is an
    // error, not a guess.
    EXPECT_THROW(DataFolder::Resolve("", nullptr, ""), DataFolderError);
}

// Gives the refusal's text, or words that match none of the expected texts if the folder opens. A
// folder that opens is let go again on return.
std::string RefusalOf(const std::filesystem::path& path) {
    try {
        DataFolder folder(path);
    } catch (const DataFolderError& error) {
        return error.what();
    }
    return "no refusal";
}

TEST(DataFolder, IsCreatedAndKeptByOneCopyOfTheGameAtATime) {
    ScratchFolder scratch;
    const auto path = scratch.Path() / "nested" / "data";
    {
        // Holds the folder until the block ends. The second try comes from the same process and is
        // refused all the same.
        DataFolder first(path);
        EXPECT_TRUE(std::filesystem::is_directory(first.Path()));
        EXPECT_EQ(first.File(DataFolder::PLAIN_STORE_FILE), path / DataFolder::PLAIN_STORE_FILE);
        EXPECT_EQ(RefusalOf(path), "another copy of Thistledown is using " + path.string());
    }
    // Works only because the first holder gave up its lock when it was destroyed.
    EXPECT_NO_THROW(DataFolder again(path));
}

TEST(DataFolder, RefusesAPlaceItCannotWriteIn) {
    ScratchFolder scratch;
    // A plain file stands where the folder should be, so neither it nor a path below it can become
    // one.
    const auto aFile = scratch.Path() / "a file";
    WriteFile(aFile, "x");
    EXPECT_THAT(RefusalOf(aFile), HasSubstr(aFile.string()));
    EXPECT_THAT(RefusalOf(aFile / "below"), HasSubstr("cannot create data folder " + (aFile / "below").string()));
    // No one may make files here, root included, so the test holds whoever runs it.
    EXPECT_EQ(RefusalOf("/proc/self/fdinfo"), "data folder /proc/self/fdinfo is not writable");
}

}  // namespace
}  // namespace platform::testing
