/*
 * Starts a program with its standard output on a pipe and hands that output back line by line. The
 * constructor keeps the process id and the pipe's read end, ReadLine collects bytes until they
 * hold a line end, and the destructor ends and reaps a child that Wait has not reaped yet. In
 * either field, -1 means that nothing is left to wait for or to close.
 */
#include "bench/child_process.h"

#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

constexpr int MILLISECONDS = 1000;
constexpr std::size_t CHUNK = 256;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& words) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error(fmt::format("no pipe: {}", std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> argv;
    // argv needs writable strings, and its pointers lead into these copies, so they must outlive
    // the spawn call.
    std::vector<std::string> copies(words);
    for (std::string& word : copies)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawnp returns its error number, so the message is made from that and not from errno.
    if (failed != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error(fmt::format("cannot start {}: {}", words[0], std::strerror(failed)));
    }
    output_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        Wait();
    }
    if (output_ >= 0) ::close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        // One read may bring several lines; the later ones are served from here, even after the
        // pipe has closed.
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0 || output_ < 0) return std::nullopt;
        pollfd wanted{output_, POLLIN, 0};
        // The added millisecond keeps a remainder such as 0.4 ms from becoming a poll of 0 that
        // spins. A timeout or an interrupted poll goes round to the deadline check.
        if (::poll(&wanted, 1, static_cast<int>(left * MILLISECONDS) + 1) <= 0) continue;
        char chunk[CHUNK];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        if (got <= 0) {
            ::close(output_);
            output_ = -1;
            return std::nullopt;
        }
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Forgetting the reaped id keeps the destructor from signalling a process that has since been
    // given the same one.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bench
