/*
 * Keeps each preference as one row of a SQLite table, reached through four statements prepared
 * once when the store opens. Opening goes through OpenOrStartAfresh, which may build Tables twice:
 * on the file it finds, then on a fresh one if that was damaged. Each operation reuses its own
 * statement, which a ResetAfterUse guard resets on the way out.
 */
#include "platform/desktop/sqlite_store.h"

#include "platform/desktop/store_file.h"
#include "platform/stored_value_codec.h"

namespace platform {

// Keys and values are blobs, so that any bytes round-trip and nothing is taken for text.
struct SqliteStore::Tables {
    explicit Tables(const std::filesystem::path& file) : db(OpenStoreFile(file, CreateTable)) {}

    static void CreateTable(SQLite::Database& db) {
        db.exec("CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    }

    // Declared before the statements because they are prepared against it, once CreateTable has
    // run, and must be finalized before it closes.
    SQLite::Database db;
    SQLite::Statement select{db, "SELECT value FROM prefs WHERE key = ?"};
    SQLite::Statement upsert{
        db, "INSERT INTO prefs (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value"};
    SQLite::Statement remove{db, "DELETE FROM prefs WHERE key = ?"};
    SQLite::Statement removeAll{db, "DELETE FROM prefs"};
};

SqliteStore::SqliteStore(const std::filesystem::path& file)
    : tables_(OpenOrStartAfresh(file, [&file] { return std::make_unique<Tables>(file); })) {}

SqliteStore::~SqliteStore() = default;

std::optional<StoredValue> SqliteStore::Read(std::string_view key) const {
    auto& select = tables_->select;
    ResetAfterUse reset{select};
    BindBytes(select, 1, key);
    if (!select.executeStep()) return std::nullopt;
    // The value is decoded from a copy before the guard resets the statement and its row goes.
    return DecodeValue(select.getColumn(0).getString());
}

void SqliteStore::Write(std::string_view key, const StoredValue& value) {
    auto& upsert = tables_->upsert;
    ResetAfterUse reset{upsert};
    BindBytes(upsert, 1, key);
    BindBytes(upsert, 2, EncodeValue(value));
    upsert.exec();
}

void SqliteStore::DeleteKey(std::string_view key) {
    auto& remove = tables_->remove;
    ResetAfterUse reset{remove};
    BindBytes(remove, 1, key);
    remove.exec();
}

void SqliteStore::DeleteAll() {
    ResetAfterUse reset{tables_->removeAll};
    tables_->removeAll.exec();
}

}  // namespace platform
