#pragma once
/// The campaign bot: plays the game from its first start through a range of levels by real taps only, as a
/// patient player would, retrying lost levels and waiting for lives, then checks that every level of the range
/// is starred on the device and on the server and that the log holds no fault.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/options.h"
#include "tools/campaign/screen.h"
#include "tools/campaign/seen_table.h"
#include "tools/playtest/driver.h"

namespace campaign {

struct Config {
    app::Options options;
    int from = 1;
    int to = 500;
    /// Attempts at one level after which it is reported as a finding and the run stops.
    int maxTries = 40;
    std::filesystem::path executable;
    /// Where each command and the start of its answer are written, to follow a run; none when null.
    std::ostream* trace = nullptr;
    /// Where a line goes as each level is starred; none when null.
    std::ostream* progress = nullptr;
    /// Called with each look at the whole screen and the level the bot is after, for a journey that checks what
    /// a player meets on the way.
    std::function<void(const Screen&, int level)> look;
};

class Campaign {
  public:
    explicit Campaign(Config config);
    ~Campaign();
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    /// Plays the range and runs the checks; the summary's "ok" is true when all of them passed.
    nlohmann::json Run();
    /// The game the bot plays, for a journey that taps a few things itself before or after the run.
    playtest::Driver& driver() { return *driver_; }

  private:
    enum class Step { Acted, Waited, Stuck };

    nlohmann::json Do(const std::string& command);
    Step Act();
    Step ActOnTable(const Screen& screen);
    Step ActOnMap(const Screen& screen);
    Step ActOnLocations(const Screen& screen);
    Step ActOnTutorial(const Screen& screen, const SeenTable& table);
    /// What a tutorial step's tap changes: the table, and what the step shows and lifts.
    static std::string TutorialSignature(const Screen& screen, const SeenTable& table);
    bool WaitForLife();
    Step DealAgain();
    void Settle();
    bool Starred(int level);
    void ReadLog();
    void Finding(std::string kind, nlohmann::json details);
    nlohmann::json Checks();

    Config config_;
    std::unique_ptr<playtest::Driver> driver_;
    int target_ = 0;
    /// The start menu leads to no map: levels are dealt through the driver, as on a build without one.
    bool noMap_ = false;
    int playTaps_ = 0;
    /// The next exit window is left by giving the level up.
    bool giveUp_ = false;
    /// The last move took: the next one is chosen from the table alone.
    bool playing_ = false;
    /// Looks in a row that found nothing to do.
    int idle_ = 0;
    /// The level was won on the table; its stars are looked for until they show.
    bool wonOnTable_ = false;
    std::map<int, int> tries_;
    /// Taps that changed nothing, by card slot or bonus key, on the table as it was last seen.
    std::map<int, int> unanswered_;
    std::map<std::string, int> tutorialUnanswered_;
    std::string tutorialOn_;
    std::set<int> tutorialReported_;
    std::string refusedOn_;
    int lifeWaits_ = 0;
    double clockSeconds_ = 0;
    long commands_ = 0;
    long moves_ = 0;
    std::vector<nlohmann::json> findings_;
    std::vector<nlohmann::json> faults_;
    std::map<std::string, int> errorLines_;
};

}  // namespace campaign
