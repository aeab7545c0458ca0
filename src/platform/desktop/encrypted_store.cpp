/*
 * Keeps sealed values under sealed names in an SQLite file. The constructor makes the Sealer first
 * and then the Tables, whose CreateOrCheck sets up an empty file or tests the check record of an
 * existing one. Read, Write and DeleteKey find a row through NameOf(key), and Read can open a
 * value only with the context that Write sealed it with, so both build it with ValueContext.
 */
#include "platform/desktop/encrypted_store.h"

#include "engine/log.h"
#include "platform/desktop/sealer.h"
#include "platform/desktop/store_file.h"
#include "platform/stored_value_codec.h"

#include <SQLiteCpp/Transaction.h>

namespace platform {
namespace {

// The check record is sealed once, when the file is made; if it does not open, neither would anything else.
constexpr std::string_view CHECK_TEXT = "Thistledown encrypted store";
// Contexts start with a kind byte, so that no key name can share the check record's context.
constexpr char VALUE_CONTEXT = 'v';
constexpr std::string_view CHECK_CONTEXT = "c";

// Key "c" gives "vc" and an empty key gives "v", so neither meets the check record's "c".
std::string ValueContext(std::string_view key) {
    return VALUE_CONTEXT + std::string(key);
}

}  // namespace

struct EncryptedStore::Tables {
    Tables(const std::filesystem::path& file, const Sealer& sealer)
        : db(OpenStoreFile(file, [&sealer](SQLite::Database& opened) { CreateOrCheck(opened, sealer); })) {}

    static void CreateOrCheck(SQLite::Database& db, const Sealer& sealer) {
        // sqlite_master lists what a database holds, so a count of 0 means a new file; any other
        // has to hold the check record.
        if (db.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) {
            Create(db, sealer);
        } else if (!HoldsCheckRecord(db, sealer)) {
            throw DamagedStore("its check record does not open: another password or salt, or altered bytes");
        }
    }

    static void Create(SQLite::Database& db, const Sealer& sealer) {
        // Without commit the transaction rolls back when it is destroyed. A failure halfway thus
        // leaves no tables without a check record, which the next start would take for damage.
        SQLite::Transaction transaction(db);
        db.exec("CREATE TABLE sealed (name BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
        db.exec("CREATE TABLE check_record (id INTEGER PRIMARY KEY CHECK (id = 0), value BLOB NOT NULL)");
        SQLite::Statement insert(db, "INSERT INTO check_record (id, value) VALUES (0, ?)");
        BindBytes(insert, 1, sealer.Seal(CHECK_TEXT, CHECK_CONTEXT));
        insert.exec();
        transaction.commit();
    }

    static bool HoldsCheckRecord(SQLite::Database& db, const Sealer& sealer) {
        if (!db.tableExists("check_record")) return false;
        SQLite::Statement select(db, "SELECT value FROM check_record WHERE id = 0");
        if (!select.executeStep()) return false;
        return sealer.Open(select.getColumn(0).getString(), CHECK_CONTEXT) == CHECK_TEXT;
    }

    // Has to stay the first member: the statements below are prepared on it in order of
    // declaration and destroyed before it.
    SQLite::Database db;
    SQLite::Statement select{db, "SELECT value FROM sealed WHERE name = ?"};
    SQLite::Statement upsert{
        db, "INSERT INTO sealed (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value"};
    SQLite::Statement remove{db, "DELETE FROM sealed WHERE name = ?"};
    SQLite::Statement removeAll{db, "DELETE FROM sealed"};
};

EncryptedStore::EncryptedStore(const std::filesystem::path& file, std::string_view password, std::string_view salt)
    : file_(file), sealer_(std::make_unique<Sealer>(password, salt)) {
    tables_ = OpenOrStartAfresh(file, [&] { return std::make_unique<Tables>(file, *sealer_); });
}

// Defined here, where Sealer and Tables are complete types, as unique_ptr needs in order to delete
// them.
EncryptedStore::~EncryptedStore() = default;

std::optional<StoredValue> EncryptedStore::Read(std::string_view key) const {
    auto& select = tables_->select;
    ResetAfterUse reset{select};
    BindBytes(select, 1, sealer_->NameOf(key));
    // A key without a row is missing without a log line; a row that does not open or decode is
    // logged as well.
    if (!select.executeStep()) return std::nullopt;
    const auto plain = sealer_->Open(select.getColumn(0).getString(), ValueContext(key));
    auto value = plain ? DecodeValue(*plain) : std::nullopt;
    if (!value)
        engine::Log::Error("encrypted store {}: the value of {:?} fails its check and reads as missing", file_.string(),
                           key);
    return value;
}

void EncryptedStore::Write(std::string_view key, const StoredValue& value) {
    auto& upsert = tables_->upsert;
    ResetAfterUse reset{upsert};
    BindBytes(upsert, 1, sealer_->NameOf(key));
    BindBytes(upsert, 2, sealer_->Seal(EncodeValue(value), ValueContext(key)));
    upsert.exec();
}

void EncryptedStore::DeleteKey(std::string_view key) {
    auto& remove = tables_->remove;
    ResetAfterUse reset{remove};
    BindBytes(remove, 1, sealer_->NameOf(key));
    remove.exec();
}

// check_record stays, so the emptied file still opens with the same password and salt.
void EncryptedStore::DeleteAll() {
    ResetAfterUse reset{tables_->removeAll};
    tables_->removeAll.exec();
}

}  // namespace platform
