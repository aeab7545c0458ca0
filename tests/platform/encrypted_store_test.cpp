// The encrypted store keeps names and values out of its file, and refuses values that were altered or moved.
#include "store_fixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace platform::testing {
namespace {

// Works on its own copy and inverts the lowest bit of one byte, so the result always differs from
// the input; `at` throws if the position is past the end.
std::string Flipped(std::string bytes, std::size_t at) {
    bytes.at(at) ^= 1;
    return bytes;
}

// `file_` is built from `folder_`, so `folder_` must stay declared first.
class EncryptedStoreFile : public ::testing::Test {
  protected:
    ScratchFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "profile.db";

    // Each call opens the same file anew. Used as a temporary, as in `Open()->SetString(...)`, the
    // store is closed again at the end of the statement.
    std::unique_ptr<EncryptedStore> Open(const char* password = PASSWORD, const char* salt = SALT) {
        return std::make_unique<EncryptedStore>(file_, password, salt);
    }

    /// The stored rows, opened behind the store's back.
    std::vector<std::pair<std::string, std::string>> Rows() {
        SQLite::Database db(file_);
        // The order is that of the sealed names, so a test cannot tell from the position which
        // plain key a row belongs to.
        SQLite::Statement select(db, "SELECT name, value FROM sealed ORDER BY name");
        std::vector<std::pair<std::string, std::string>> rows;
        while (select.executeStep())
            rows.emplace_back(select.getColumn(0).getString(), select.getColumn(1).getString());
        return rows;
    }

    void SetValue(const std::string& name, const std::string& value) {
        SQLite::Database db(file_, SQLite::OPEN_READWRITE);
        SQLite::Statement update(db, "UPDATE sealed SET value = ? WHERE name = ?");
        // Both values are bound as blobs with an explicit length, so zero bytes survive. SQLite
        // never treats a blob and a text as equal, so the WHERE clause matches only names stored
        // as blobs.
        update.bind(1, value.data(), static_cast<int>(value.size()));
        update.bind(2, name.data(), static_cast<int>(name.size()));
        // `exec` returns the number of changed rows; anything but 1 means the damage or repair
        // missed its row.
        ASSERT_EQ(update.exec(), 1);
    }
};

TEST_F(EncryptedStoreFile, ShowsNoKeyNameOrValueInItsFiles) {
    const std::string secrets[] = {"UserIdentityKey", "PlayerFirstNameValue", "Zoë-Ёжик", "groupVarsZPPKey"};
    auto store = Open();
    store->SetString(secrets[0], secrets[1]);
    store->SetString(secrets[3], secrets[2]);
    store->SetInt(secrets[2], 123456789);

    ASSERT_TRUE(std::filesystem::exists(file_.string() + "-wal"));
    // While the store is open, recent writes may be in the log only, so both files are searched.
    const auto whileOpen = Contents(file_) + Contents(file_.string() + "-wal");
    store.reset();
    // Closing moves the log into the main file.
    const auto afterClose = Contents(file_);
    for (const auto& secret : secrets) {
        EXPECT_EQ(whileOpen.find(secret), std::string::npos) << secret;
        EXPECT_EQ(afterClose.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(whileOpen.find("123456789"), std::string::npos);
    // Reading a value back shows that it really was stored, without which the searches above would
    // prove nothing.
    EXPECT_EQ(Open()->GetString(secrets[0]), secrets[1]);
}

TEST_F(EncryptedStoreFile, SealsEachWriteAfresh) {
    auto store = Open();
    store->SetInt("same", 1);
    const auto first = Rows().at(0).second;
    store->SetInt("same", 1);
    // Name and value are the same in both writes, so only the sealing itself can make the stored
    // bytes differ.
    EXPECT_NE(Rows().at(0).second, first);
}

TEST_F(EncryptedStoreFile, ReadsAlteredOrMovedValuesAsMissingAndSaysSo) {
    Open()->SetString("gold", "Secret100");
    Open()->SetString("life", "Secret5");
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);

    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // Each case damages `rows[0]` alone, working from the intact copies in `rows`. Flipping byte
    // 20 needs a sealed value of at least 21 bytes.
    const Case cases[] = {
        {"a value moved under another key", [&] { SetValue(rows[0].first, rows[1].second); }},
        {"a flipped byte", [&] { SetValue(rows[0].first, Flipped(rows[0].second, 20)); }},
        {"a cut value", [&] { SetValue(rows[0].first, rows[0].second.substr(0, 10)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        ErrorLines errors;
        auto store = Open();
        // Exactly one of the two keys must be gone, but which one depends on the order of the
        // sealed names, so the misses are added up. The two lookups together may log one line
        // only.
        const int missing = !store->HasKey("gold") + !store->HasKey("life");
        EXPECT_EQ(missing, 1);
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].find(file_.string()), std::string::npos) << errors.Lines()[0];
        // Both plain values begin with "Secret", so one search covers a leak of either.
        EXPECT_EQ(errors.Lines()[0].find("Secret"), std::string::npos) << errors.Lines()[0];
        // Undoes the damage, so that the next case again starts with two good rows.
        SetValue(rows[0].first, rows[0].second);
    }
    // The untouched values read back once the damage is undone.
    EXPECT_EQ(Open()->GetString("gold") + Open()->GetString("life"), "Secret100Secret5");
}

TEST_F(EncryptedStoreFile, MovesAsideAFileSealedWithAnotherPasswordOrSalt) {
    // The first entry changes only the password and the second only the salt, so each is shown to
    // matter by itself.
    const struct { const char *password, *salt; } others[] = {{"qwertz", SALT}, {PASSWORD, "s4lt0001"}};
    for (const auto& other : others) {
        SCOPED_TRACE(std::string(other.password) + " " + other.salt);
        Open()->SetString("UserId", "1234");
        const auto before = Contents(file_);
        ErrorLines errors;
        auto store = Open(other.password, other.salt);
        EXPECT_FALSE(store->HasKey("UserId"));
        store->SetString("UserId", "fresh");
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].find(file_.string()), std::string::npos) << errors.Lines()[0];
        const auto aside = DamagedFiles(file_.parent_path());
        ASSERT_FALSE(aside.empty());
        // The file set aside in the first pass is still in the folder during the second, so the
        // last entry is the one compared. It must hold the old bytes unchanged.
        EXPECT_EQ(Contents(aside.back()), before);
        store.reset();
        EXPECT_EQ(Open(other.password, other.salt)->GetString("UserId"), "fresh");
        // Without this, the next pass would open a file sealed with the other password or salt.
        std::filesystem::remove(file_);
    }
}

}  // namespace
}  // namespace platform::testing
