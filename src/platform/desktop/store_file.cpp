/*
 * Opens a store file in stages and decides what becomes of one that cannot be used. OpenStoreFile
 * throws when a stage fails, IsDamage sorts that error into damage or some other trouble, and
 * MoveAside renames a damaged file together with its log files. OpenOrStartAfresh in the header
 * joins the three, and by the time it calls MoveAside the failed connection has already closed.
 */
#include "platform/desktop/store_file.h"

#include "engine/log.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <climits>

namespace platform {
namespace {

// Extended SQLite codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB, 267, masks
// to 11, which is SQLITE_CORRUPT.
constexpr int PRIMARY_CODE_MASK = 0xFF;
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    auto name = file;
    name += suffix;
    return name;
}

// A leftover log alone makes a name taken, since SQLite would pair it with whatever database got
// that name.
bool AnyCompanionExists(const std::filesystem::path& file) {
    for (const char* suffix : COMPANION_SUFFIXES)
        if (std::filesystem::exists(WithSuffix(file, suffix))) return true;
    return false;
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // For prefs.db at second 1700000000 the names tried are prefs.db.damaged-1700000000, then the
    // same with .2, .3 and so on.
    const auto base = WithSuffix(file, ".damaged-" + std::to_string(seconds));
    // Two damaged files within one second keep both.
    auto name = base;
    for (int copy = 2; AnyCompanionExists(name); ++copy)
        name = WithSuffix(base, "." + std::to_string(copy));
    return name;
}

void CheckpointOnClose(SQLite::Database& db, bool enabled) {
    // The SQLite option is a negative, so enabling the checkpoint passes 0.
    if (sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr) != SQLITE_OK)
        throw std::runtime_error("SQLite cannot keep a log on closing");
}

}  // namespace

SQLite::Database OpenStoreFile(const std::filesystem::path& file, const CheckStore& check) {
    SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The last connection to close would otherwise fold the log into the file and delete it, damaged or not.
    CheckpointOnClose(db, false);
    // A file that is no database at all makes this throw an SQLite::Exception instead, which
    // IsDamage recognises by its code.
    const auto integrity = db.execAndGet("PRAGMA quick_check").getString();
    if (integrity != "ok") throw DamagedStore("it fails its integrity check: " + integrity);
    const auto mode = db.execAndGet("PRAGMA journal_mode=WAL").getString();
    if (mode != "wal") throw std::runtime_error("store file " + file.string() + " cannot use WAL mode: " + mode);
    db.exec("PRAGMA synchronous=FULL");
    check(db);
    CheckpointOnClose(db, true);
    return db;
}

bool IsDamage(const std::exception& error, const std::filesystem::path& file) {
    if (dynamic_cast<const DamagedStore*>(&error)) return true;
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (!sqlite) return false;
    switch (sqlite->getErrorCode() & PRIMARY_CODE_MASK) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return true;
        case SQLITE_CANTOPEN:
            // With no file at all the fault is the folder's, and there is nothing to move.
            return std::filesystem::exists(file);
        default:
            // A busy database, a full disk or a read error lands here, and the store is left in
            // place.
            return false;
    }
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view reason) {
    auto aside = FreeDamagedName(file);
    for (const char* suffix : COMPANION_SUFFIXES) {
        const auto from = WithSuffix(file, suffix);
        // A failed rename throws, so no fresh store is then opened over the remains.
        if (std::filesystem::exists(from)) std::filesystem::rename(from, WithSuffix(aside, suffix));
    }
    engine::Log::Error("store file {} is damaged ({}); moved it to {} and started a fresh store", file.string(), reason,
                       aside.string());
    return aside;
}

void BindBytes(SQLite::Statement& statement, int index, std::string_view bytes) {
    if (bytes.size() > INT_MAX) throw std::length_error("a stored key or value is larger than 2 GiB");
    // A null pointer would bind NULL instead of an empty blob.
    const char* data = bytes.empty() ? "" : bytes.data();
    statement.bind(index, data, static_cast<int>(bytes.size()));
}

}  // namespace platform
