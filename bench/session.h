#pragma once
/// A headless run of the game in a data folder of its own, which goes with it: the start, and levels dealt and
/// played by the bot frame by frame, with a hook after each frame for the benchmark to measure or paint.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tools/playtest/driver.h"

namespace bench {

class Session {
  public:
    /// `levels` is a folder of level files; empty takes the game's own.
    explicit Session(const std::string& levels = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    playtest::Driver& driver() { return *driver_; }
    engine::Scene& scene() { return driver_->app().scene(); }
    /// Runs a driver command, and throws with its error when it fails.
    nlohmann::json Run(const std::string& command);

    /// Lets the start-up run until the start menu is shown.
    void Start();
    int levelCount();
    /// Deals level `number`, lets the bot play it to the end of its attempt, and closes the windows that the
    /// end opened. Returns the frames run; `afterFrame` hears each of them.
    int Play(int number, const std::function<void()>& afterFrame = {});
    /// The game seconds of each frame.
    static constexpr double FRAME_SECONDS = 1.0 / 60;

  private:
    std::filesystem::path folder_;
    std::unique_ptr<playtest::Driver> driver_;
};

}  // namespace bench
