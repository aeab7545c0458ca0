#pragma once
/// A program that the benchmark starts and owns: its standard output comes through a pipe, line by line, and a
/// child still running when its owner goes is ended and waited for.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

class ChildProcess {
  public:
    /// Starts `words[0]`, found on PATH, with the rest as its arguments. Throws when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& words);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its output without the line end; nothing once it has closed its output or after
    /// `timeoutSeconds`.
    std::optional<std::string> ReadLine(double timeoutSeconds);
    /// Waits for it to end and returns its exit status, or -1 when a signal ended it.
    int Wait();

  private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
};

}  // namespace bench
