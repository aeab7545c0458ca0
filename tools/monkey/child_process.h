#pragma once
/// A program run as a child with its standard input and output on pipes: one line of command in, one line of
/// answer out. The killer ends it with SIGKILL; whatever is left is ended and reaped when the object goes.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

class ChildProcess {
  public:
    /// Starts `program` with `arguments`; its standard error goes where the parent's goes. Throws when it cannot.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Sends one line; false when the child has stopped reading.
    bool Send(const std::string& line);
    /// The next line of its output, or none when it ended or the time ran out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    /// Ends it at once and reaps it.
    void Kill();
    /// Closes its input and waits for it to end; its exit status, or -1 when a signal ended it.
    int Finish();
    bool running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string buffered_;
};

}  // namespace monkey
