#pragma once
/// A screen for the benchmarks that open a window: the one named by DISPLAY or SDL_VIDEODRIVER, or else a virtual
/// X server started for the run and ended with it.
#include <memory>
#include <string>

namespace bench {

class ChildProcess;

class Display {
  public:
    /// Throws when there is no screen and no Xvfb to make one.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// What the windows are shown on, for the summary.
    const std::string& where() const { return where_; }

  private:
    std::unique_ptr<ChildProcess> server_;
    std::string where_;
};

}  // namespace bench
