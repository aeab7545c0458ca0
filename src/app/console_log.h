#pragma once
/// Writes the log stream to standard error while it lives: warnings and worse, or every line when
/// THISTLEDOWN_VERBOSE is set.
namespace app {

class ConsoleLog {
  public:
    ConsoleLog();
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

  private:
    int handler_;
};

}  // namespace app
