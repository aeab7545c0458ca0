#include "bench/display.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "bench/child_process.h"

namespace bench {
namespace {

/// Room for the game's 576 × 1024 window with its title bar, so that the window keeps its size.
constexpr const char* SCREEN = "1280x1200x24";
constexpr double SERVER_START_SECONDS = 10;

}  // namespace

Display::Display() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        where_ = fmt::format("SDL video driver {}", driver);
        return;
    }
    if (const char* display = std::getenv("DISPLAY")) {
        where_ = fmt::format("DISPLAY={}", display);
        return;
    }
    // The server writes the number of the display it took once it is ready for clients.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", SCREEN, "-nolisten", "tcp"});
    const auto number = server_->ReadLine(SERVER_START_SECONDS);
    if (!number || number->empty())
        throw std::runtime_error("no screen: set DISPLAY, or install Xvfb for the benchmark to start one");
    ::setenv("DISPLAY", (":" + *number).c_str(), 1);
    where_ = fmt::format("Xvfb :{} at {}", *number, SCREEN);
}

Display::~Display() {
    if (server_) ::unsetenv("DISPLAY");
}

}  // namespace bench
