/*
 * Hands an accepted address to the launcher in a child process and returns without waiting for it.
 * Open first clears out finished children, refuses what IsOpenableLink rejects, then spawns with
 * quiet streams and keeps the process id in children_, the list that ReapFinished works through.
 */
#include "platform/desktop/desktop_links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>

extern char** environ;

namespace platform {
namespace {

constexpr const char* NULL_DEVICE = "/dev/null";
constexpr int STANDARD_STREAMS[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

/// File actions that point the launcher's standard streams at the null device.
class QuietStreams {
  public:
    QuietStreams() {
        // One failed step leaves ready_ false for good, as && skips the later calls, so Open tests
        // it only once.
        ready_ = posix_spawn_file_actions_init(&actions_) == 0;
        for (const int stream : STANDARD_STREAMS) {
            const int mode = stream == STDIN_FILENO ? O_RDONLY : O_WRONLY;
            ready_ = ready_ && posix_spawn_file_actions_addopen(&actions_, stream, NULL_DEVICE, mode, 0) == 0;
        }
    }
    ~QuietStreams() { posix_spawn_file_actions_destroy(&actions_); }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

    bool ready() const { return ready_; }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
    bool ready_ = false;
};

}  // namespace

bool DesktopLinks::Open(std::string_view url) {
    ReapFinished();
    if (!IsOpenableLink(url)) return false;

    const QuietStreams streams;
    if (!streams.ready()) return false;
    std::string program = launcher_;
    std::string argument(url);
    // No shell: the address is one argument, whatever characters it holds.
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // True tells that the launcher was started, not that it opened the address.
    if (posix_spawnp(&child, program.c_str(), streams.get(), nullptr, argv.data(), environ) != 0) return false;
    children_.push_back(child);
    return true;
}

void DesktopLinks::ReapFinished() {
    // waitpid gives 0 while the child still runs; its id once it has exited, or -1 on an error,
    // takes it off the list.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace platform
