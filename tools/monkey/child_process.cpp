/*
 * Starts a program on two pipes, trades lines with it and reaps it at the end. The constructor
 * spawns it, Send writes to its input, and ReadLine collects output in a buffer until a whole line
 * is there or the time is up. Kill or Finish ends it, and the destructor falls back on Kill. The
 * process id and descriptors become -1 once given up, so a later Kill does nothing.
 */
#include "tools/monkey/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace monkey {
namespace {

constexpr int READ_END = 0, WRITE_END = 1;
constexpr std::size_t READ_CHUNK = 65536;

// The reset to -1 keeps a second call from closing a number that the system has meanwhile given to
// another file.
void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::array<int, 2> toChild{-1, -1}, fromChild{-1, -1};
    // Close-on-exec keeps the pipe ends themselves out of the child; only the copies made by dup2
    // below survive the exec. Otherwise the child would hold the write end of its own input and
    // never see it end.
    if (::pipe2(toChild.data(), O_CLOEXEC) != 0 || ::pipe2(fromChild.data(), O_CLOEXEC) != 0) {
        Close(toChild[0]), Close(toChild[1]), Close(fromChild[0]);
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[READ_END], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[WRITE_END], STDOUT_FILENO);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the words, so that vector must be complete before this loop and stay
    // unchanged until the spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the child's ends, or reading would never report the end of
    // output after the child has gone.
    Close(toChild[READ_END]);
    Close(fromChild[WRITE_END]);
    input_ = toChild[WRITE_END];
    output_ = fromChild[READ_END];
    if (spawned != 0) {
        pid_ = -1;
        Close(input_), Close(output_);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }
    // A child that has died must not end the parent with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::Send(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t sent = 0;
    while (sent < text.size()) {
        // A pipe may take only part of the text, so the next write goes on from what was sent.
        const ssize_t n = ::write(input_, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // One read may bring several lines or a piece of one: "ok\nne" returns "ok" and keeps "ne"
        // for the next call.
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || output_ < 0) return std::nullopt;
        pollfd watch{output_, POLLIN, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        std::array<char, READ_CHUNK> chunk{};
        const ssize_t n = ::read(output_, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        buffered_.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

void ChildProcess::Kill() {
    // The guard matters: kill with -1 would signal every process this user may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    Close(input_);
    Close(output_);
}

int ChildProcess::Finish() {
    // Closing the input first lets a child that reads to the end of its commands stop; the wait
    // below has no time limit.
    Close(input_);
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    Close(output_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace monkey
