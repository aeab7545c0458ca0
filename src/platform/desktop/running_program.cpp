/*
 * Resolves the kernel's link to the executable first, then falls back on argv0.
 */
#include "platform/desktop/running_program.h"

#include <system_error>

namespace platform::desktop {

std::filesystem::path RunningProgram(const char* argv0) {
    std::error_code error;
    auto own = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && own.is_absolute()) return own;
    if (argv0 == nullptr || *argv0 == '\0') return {};
    // Joined to the current folder, without checking that the file exists.
    return std::filesystem::absolute(argv0, error);
}

}  // namespace platform::desktop
