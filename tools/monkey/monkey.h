#pragma once
/// The monkey: from a seed, it plays the headless game as a careless player on a bad network would (taps anywhere,
/// also in mid-animation, double taps, the back key, focus and reachability flips, clock jumps either way,
/// restarts) and after every step checks what must always hold of the game and its saved files.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/monkey/faulty_http.h"
#include "tools/monkey/stored_progress.h"
#include "tools/playtest/driver.h"

namespace monkey {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long steps = 1000;
    /// The data folder; it is used as it is found, so a run may start on a player's files.
    std::filesystem::path data;
    /// Locates the content of an installed game; empty uses the build tree's.
    std::filesystem::path executable;
    bool faults = true;
    /// Prints each command with the screen and windows shown after it.
    bool trace = false;
};

/// What a run did, and where it failed.
struct MonkeyReport {
    bool passed = true;
    long steps = 0;
    int restarts = 0;
    FaultCounts faults;
    /// Steps that ended on each screen.
    std::map<std::string, long> screens;
    /// The step (from 1) at which it failed, 0 at the final check, and why.
    long failedStep = -1;
    std::string failure;
    /// The commands just before the failure, the last one last.
    std::vector<std::string> lastCommands;
};

class Monkey {
  public:
    static constexpr std::size_t HISTORY = 40;

    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    MonkeyReport Run();

  private:
    void StartGame();
    void Restart();
    /// Picks the next step and runs it.
    void Step();
    /// Runs one driver command that cannot fail, and fails the run if it does.
    nlohmann::json Do(const std::string& command);
    /// Taps a random object that a tap would reach, or a random point when nothing would.
    void TapSomething();
    std::string RandomPoint();
    void CheckInvariants();
    /// Counts the step against the screen that it ended on.
    void TallyScreen();
    /// Puts the world right, backs out to the start menu and plays on to the map.
    void CheckMapReachable();
    bool Active(const char* name);
    /// Whether a tap on the named object would reach it.
    bool Tappable(const char* name);
    std::string WhatCovers(const char* name);
    std::string Shown();
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    double Between(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }

    MonkeyOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<playtest::Driver> driver_;
    FaultyHttp* http_ = nullptr;
    FaultCounts earlierFaults_;
    StoredProgress best_;
    std::deque<std::string> history_;
    MonkeyReport report_;
    bool reachable_ = true, focused_ = true;
    /// The wall clock carries over a restart, as a device's would.
    std::int64_t now_ = 0;
};

/// Thrown inside a run when something that must hold does not.
struct MonkeyFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace monkey
