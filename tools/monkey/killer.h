#pragma once
/// The killer: runs the headless game as a child process and ends it with SIGKILL at random moments of play (just
/// after a level is won, mid-frame, mid-request, in the middle of a purchase), starts it again on the same data
/// folder, and checks that no win whose window had opened and no stored result was lost, and that every payment the
/// test store took was credited exactly once.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/monkey/child_process.h"

namespace monkey {

struct KillerOptions {
    std::uint64_t seed = 1;
    int kills = 200;
    /// The data folder, and a folder for the killer's own levels, each won by one tap.
    std::filesystem::path data, levels;
    /// The headless game.
    std::filesystem::path playtest;
};

struct KillerReport {
    int kills = 0;
    /// Wins whose window had opened before the kill, and those of them found again after the restart.
    int winsSeen = 0, winsKept = 0;
    /// Wins that the kill cut off before their window opened, and those of them that were kept all the same.
    int winsCut = 0, cutKept = 0;
    /// Of the wins cut, those whose score count was showing.
    int scoreCountShown = 0;
    /// Levels that a story or a tutorial kept from being played by the one tap.
    int skipped = 0;
    /// Kills by what the game was doing.
    int afterWin = 0, midPlay = 0, inShop = 0;
    /// Payments that the test store took, and the kills that left one of them unfinished: between the payment and
    /// the end of its credit. Of the payments, those found credited once at the next start.
    int paid = 0, openAtKill = 0, creditedOnce = 0;
    /// Purchase rounds that could not reach the shop.
    int shopMissed = 0;
    std::vector<std::string> failures;
};

class Killer {
  public:
    /// How many levels the killer lays out, and the file that holds them.
    static constexpr int LEVELS = 250;
    static constexpr int LEVELS_PER_FILE = 50;
    static void WriteLevels(const std::filesystem::path& folder);

    explicit Killer(KillerOptions options);
    KillerReport Run();

  private:
    void Start();
    nlohmann::json Ask(const std::string& command);
    /// Sends a command and ends the game before, while or just after it runs.
    void KillDuring(const std::string& command);
    void CheckAfterRestart(int round);
    bool Open(const char* window);
    void PlayToWin();
    void PlayAtRandom();
    /// Buys a shop lot on the test store's dialog and ends the game before, during or after its credit.
    void PlayToBuy();
    /// The text of the first shown object of that name, or none.
    std::optional<std::string> Text(std::string_view name);
    /// What the test store has kept in the data folder: its count of payments and those it holds unfinished.
    struct StoreFile {
        long long payments = 0;
        std::size_t unfinished = 0;
    };
    StoreFile ReadStore() const;
    /// Waits at a start until the test store holds nothing unfinished; false when it still does.
    bool SettleCredits();
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    KillerOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<ChildProcess> game_;
    std::int64_t now_;
    /// The best stars the device has shown of each level.
    std::vector<int> best_;
    /// The level whose win window opened before the last kill, or 0.
    int mustHold_ = 0;
    /// The level won before the kill with its window still to come, or 0.
    int cutLevel_ = 0;
    int nextLevel_ = 1;
    /// The gold that the next start must show after its credits, when the last round bought something.
    std::optional<int> goldAfterCredit_;
    /// The payments of the last round.
    int paidLastRound_ = 0;
    KillerReport report_;
};

}  // namespace monkey
