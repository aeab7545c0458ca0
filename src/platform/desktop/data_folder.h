#pragma once
/// The folder that holds the player's files, kept by one copy of the game at a time.
#include "platform/desktop/unique_fd.h"

#include <filesystem>
#include <stdexcept>

namespace platform {

/// One line that names the cause and the folder, for the player to read.
class DataFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
  public:
    static constexpr const char* PLAIN_STORE_FILE = "preferences.db";
    static constexpr const char* ENCRYPTED_STORE_FILE = "profile.db";
    static constexpr const char* LOCK_FILE = "thistledown.lock";

    /// The explicit path when given, else $XDG_DATA_HOME/thistledown, else ~/.local/share/thistledown. Either
    /// variable may be null. Throws DataFolderError when there is nothing to go by.
    static std::filesystem::path Resolve(const std::filesystem::path& explicitPath, const char* xdgDataHome,
                                         const char* home);

    /// Resolves the folder from the environment unless a path is given, creates it, checks that it is writable and
    /// locks it for the object's life. Throws DataFolderError, also when another copy of the game holds the lock.
    explicit DataFolder(const std::filesystem::path& explicitPath = {});

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
    // flock holds as long as this descriptor is open; the system drops it when the process dies.
    UniqueFd lock_;
};

}  // namespace platform
