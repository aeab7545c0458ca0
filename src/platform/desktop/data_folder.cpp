/*
 * Chooses the game's data folder, creates it, proves that it can be written to and locks it
 * against a second copy of the game. The constructor takes these steps in that order, as each
 * needs the one before, and keeps the lock in lock_. A step that fails throws DataFolderError with
 * a message that says what went wrong.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace platform {
namespace {

constexpr const char* APP_FOLDER = "thistledown";
constexpr const char* WRITE_PROBE = ".write-check-XXXXXX";
constexpr mode_t LOCK_FILE_MODE = 0644;

// An empty variable counts as unset.
bool IsSet(const char* variable) {
    return variable && *variable;
}

[[noreturn]] void Fail(const std::string& message) {
    throw DataFolderError(message);
}

std::string Reason(int error) {
    return std::strerror(error);
}

// Makes missing parent folders too; a folder that is already there is no error.
void Create(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("cannot create data folder " + folder.string() + ": " + error.message());
    if (!std::filesystem::is_directory(folder)) Fail("data folder " + folder.string() + " is not a folder");
}

// Writing a file is the only sure test: permissions say nothing of read-only disks, and root passes any access check.
void CheckWritable(const std::filesystem::path& folder) {
    // mkstemp writes the name it picks over the X's, so it needs a string it can change, and the
    // unlink below then removes that same file.
    std::string probe = (folder / WRITE_PROBE).string();
    const UniqueFd file(::mkstemp(probe.data()));
    if (!file) Fail("data folder " + folder.string() + " is not writable");
    ::unlink(probe.c_str());
}

UniqueFd Lock(const std::filesystem::path& folder) {
    const auto lockFile = folder / DataFolder::LOCK_FILE;
    // O_CLOEXEC keeps the descriptor from programs started by the game, which would otherwise hold
    // the lock after the game has closed it.
    UniqueFd lock(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE));
    if (!lock) Fail("cannot open " + lockFile.string() + ": " + Reason(errno));
    // LOCK_NB fails at once instead of waiting for the other copy. The system drops the lock when
    // its holder ends, even in a crash, so a lock file left behind blocks nobody.
    if (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) Fail("another copy of Thistledown is using " + folder.string());
        Fail("cannot lock data folder " + folder.string() + ": " + Reason(errno));
    }
    return lock;
}

}  // namespace

// The first usable choice wins: the explicit path, taken as it is without the app folder, then
// XDG_DATA_HOME, then HOME. With only HOME=/home/me the result is
// /home/me/.local/share/thistledown.
std::filesystem::path DataFolder::Resolve(const std::filesystem::path& explicitPath, const char* xdgDataHome,
                                          const char* home) {
    if (!explicitPath.empty()) return std::filesystem::absolute(explicitPath);
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / APP_FOLDER;
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / APP_FOLDER;
    Fail("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data");
}

DataFolder::DataFolder(const std::filesystem::path& explicitPath)
    : path_(Resolve(explicitPath, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {
    Create(path_);
    CheckWritable(path_);
    lock_ = Lock(path_);
}

}  // namespace platform
