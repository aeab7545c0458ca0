#pragma once
/// Opening a store's SQLite file, and setting a damaged one aside so that the game can start with a fresh store.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace platform {

/// A file that opens but is not a store this game can use (a failed check record, say).
class DamagedStore : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Looks at a freshly opened file, creates the store's tables in it or throws DamagedStore when it is not a store it
/// can use.
using CheckStore = std::function<void(SQLite::Database& db)>;

/// Opens or creates the file, checks its integrity and then the store's own check, and sets WAL mode with full syncs,
/// so that a write is on disk when its statement returns. Until the checks pass, closing the file leaves its log as it
/// was, so that a damaged file is set aside whole.
SQLite::Database OpenStoreFile(const std::filesystem::path& file, const CheckStore& check);

/// Whether the error says that the file itself is unusable, as opposed to the disk, the folder or the memory.
bool IsDamage(const std::exception& error, const std::filesystem::path& file);

/// Moves the file with its -wal and -shm to a free name NAME.damaged-<unix seconds>, logs one error line naming the
/// file and the reason, and returns the new name. Nothing is overwritten or deleted.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view reason);

/// Runs open(); when that finds the file damaged, moves the file aside and runs open() once more on a fresh file.
template <class Open>
auto OpenOrStartAfresh(const std::filesystem::path& file, Open open) -> decltype(open()) {
    try {
        return open();
    } catch (const std::exception& error) {
        if (!IsDamage(error, file)) throw;
        MoveAside(file, error.what());
    }
    return open();
}

/// Leaves a statement ready for its next use, also when its step threw; every use binds all its parameters again.
struct ResetAfterUse {
    SQLite::Statement& statement;
    ~ResetAfterUse() { statement.tryReset(); }
};

/// Binds bytes as a blob; SQL text is never built from keys or values.
void BindBytes(SQLite::Statement& statement, int index, std::string_view bytes);

}  // namespace platform
