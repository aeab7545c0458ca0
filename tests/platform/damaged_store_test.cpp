// A store file that cannot be used is moved aside with its companions, never overwritten, and a fresh store starts.
#include "store_fixture.h"

#include <set>

namespace platform::testing {
namespace {

// The size of a page in the stores made here, and so the offset at which the first page, with the
// header, ends.
constexpr std::streamoff PAGE_BYTES = 4096;

// One way to spoil a store. It is applied to a path where nothing exists yet.
struct Damage {
    const char* what;
    std::function<void(const std::filesystem::path& file)> apply;
};

const Damage DAMAGES[] = {
    {"garbage", [](const auto& file) { WriteFile(file, std::string(5000, 'x')); }},
    {"a truncated header", [](const auto& file) { WriteFile(file, "SQLite format 3"); }},
    {"a folder in its place", [](const auto& file) { std::filesystem::create_directory(file); }},
    // A valid header over pages of noise: it opens, and only its integrity check finds the fault.
    {"corrupted pages",
     [](const auto& file) {
         {
             // The inner block closes the store before the patch, so the noise lands on a finished
             // file.
             SqliteStore store(file);
             // 200 values of 100 characters make at least 20000 bytes, more than the 16384 that
             // the header page and the three patched pages take up.
             for (int i = 0; i < 200; ++i)
                 store.SetString("key " + std::to_string(i), std::string(100, 'v'));
         }
         // Overwrites bytes 4096 to 16383 and leaves the first page whole.
         Patch(file, PAGE_BYTES, std::string(3 * PAGE_BYTES, 'Z'));
     }},
};

class DamagedStores : public ::testing::TestWithParam<Backend> {
  protected:
    // Declared before file_, whose initializer needs the folder's path.
    ScratchFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "store.db";
};

TEST_P(DamagedStores, AreMovedAsideAndAFreshStoreStarts) {
    for (const auto& damage : DAMAGES) {
        SCOPED_TRACE(damage.what);
        damage.apply(file_);
        // A folder has no contents to compare, so that case checks only that it was moved.
        const bool isFile = std::filesystem::is_regular_file(file_);
        const auto before = isFile ? Contents(file_) : "";
        // The cases share one folder and the moved copies pile up, so the count is taken relative
        // to this one.
        const auto alreadyAside = DamagedFiles(folder_.Path()).size();

        ErrorLines errors;
        {
            // Closed at the end of the block, so the later open must read the value from disk.
            auto store = GetParam().open(file_);
            EXPECT_FALSE(store->HasKey("key 1"));
            store->SetInt("fresh", 1);
            EXPECT_EQ(store->GetInt("fresh"), 1);
        }
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].find(file_.string()), std::string::npos) << errors.Lines()[0];
        const auto aside = DamagedFiles(folder_.Path());
        ASSERT_EQ(aside.size(), alreadyAside + 1);
        if (isFile) {
            EXPECT_EQ(Contents(aside.back()), before);
        }
        EXPECT_EQ(GetParam().open(file_)->GetInt("fresh"), 1);
        // Clears the path for the next damage.
        std::filesystem::remove(file_);
    }
}

TEST_P(DamagedStores, TakeTheirLogAlongAndKeepEarlierDamagedCopies) {
    for (int copy = 0; copy < 2; ++copy) {
        WriteFile(file_, "not a store " + std::to_string(copy));
        WriteFile(file_.string() + "-wal", "its log " + std::to_string(copy));
        // The store closes at the end of this statement, so the next round can replace its file.
        GetParam().open(file_);
    }
    const auto aside = DamagedFiles(folder_.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::set<std::string> kept;
    // Joining each copy with its own log shows a mix-up between the two rounds.
    for (const auto& file : aside)
        kept.insert(Contents(file) + " / " + Contents(file.string() + "-wal"));
    EXPECT_EQ(kept, (std::set<std::string>{"not a store 0 / its log 0", "not a store 1 / its log 1"}));
}

INSTANTIATE_TEST_SUITE_P(FileStores, DamagedStores, ::testing::Values(SQLITE, ENCRYPTED), BackendName);

}  // namespace
}  // namespace platform::testing
