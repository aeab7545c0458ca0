#include "tools/monkey/killer.h"

#include <fmt/format.h>

#include <fstream>
#include <thread>

namespace monkey {
namespace {

using nlohmann::json;

/// A level won by one tap: the joker on the grid hides the only fairy and fits the pile whatever the shuffle.
constexpr const char* ONE_TAP_LEVEL =
    R"({"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[)"
    R"({"card":26,"row":3,"column":5,"under":2,"layer":1},{"card":20,"row":3,"column":11},)"
    R"({"card":0,"status":3},{"card":3,"status":1}]})";

constexpr auto ANSWER_TIMEOUT = std::chrono::seconds(120);
/// The first start of the killer's runs; each round moves the clock on, as time passes between two plays.
constexpr std::int64_t START = 1'798'761'600;
constexpr std::int64_t ROUND_SECONDS = 600;
constexpr double SETTLE_SECONDS = 3;
/// The win window, which keeps the result as it opens, and the score count before it.
constexpr const char* WIN_WINDOW = "WinnerLevelWindow(Clone)";
constexpr const char* SCORE_COUNT_WINDOW = "EndLevelWindow(Clone)";
/// After the winning tap, how many tenths of a second may pass before the kill.
constexpr int LONGEST_WIN_WAIT_TENTHS = 60;
/// A kill mid-frame comes this many microseconds at most after the command was sent.
constexpr int LONGEST_KILL_DELAY_MICROSECONDS = 40'000;
constexpr int RANDOM_PLAY_COMMANDS = 12;
/// How a refused tap names what it would land on, and how many taps may clear the way to the card.
constexpr std::string_view LANDS_ON = " would land on ";
constexpr int CLEARING_TAPS = 12;
/// The way to the shop: Play, past a story, back from the map to the locations screen, and its shop button.
constexpr int STEPS_TO_SHOP = 5;
/// The gold lots of the shop's first tab, whose buttons are "BuyButton1" to "BuyButton5".
constexpr int GOLD_LOTS = 5;
/// How long a start may take to credit what the store kept, in seconds of play.
constexpr int LONGEST_CREDIT_SECONDS = 20;
/// The test store's own record in the data folder.
constexpr const char* STORE_FILE = "payments.json";

}  // namespace

void Killer::WriteLevels(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::string levels;
    for (int i = 0; i < LEVELS_PER_FILE; ++i)
        levels += (i ? "," : "") + std::string(ONE_TAP_LEVEL);
    for (int file = 1; file <= LEVELS / LEVELS_PER_FILE; ++file)
        std::ofstream(folder / fmt::format("{:02}.json", file)) << R"({"surprises":[],"levels":[)" << levels << "]}";
}

Killer::Killer(KillerOptions options)
    : options_(std::move(options)), random_(options_.seed), now_(START), best_(LEVELS) {}

void Killer::Start() {
    game_ = std::make_unique<ChildProcess>(
        options_.playtest.string(),
        std::vector<std::string>{"--data", options_.data.string(), "--levels", options_.levels.string(), "--seed",
                                 std::to_string(random_() >> 1), "--now", std::to_string(now_)});
}

json Killer::Ask(const std::string& command) {
    if (!game_->Send(command)) throw std::runtime_error(fmt::format("the game stopped reading at {}", command));
    const auto line = game_->ReadLine(ANSWER_TIMEOUT);
    if (!line) throw std::runtime_error(fmt::format("the game gave no answer to {}", command));
    return json::parse(*line);
}

void Killer::KillDuring(const std::string& command) {
    game_->Send(command);
    std::this_thread::sleep_for(std::chrono::microseconds(Below(LONGEST_KILL_DELAY_MICROSECONDS)));
    game_->Kill();
    ++report_.kills;
}

bool Killer::Open(const char* window) {
    const json scene = Ask("scene");
    for (const auto& object : scene["objects"])
        if (object["name"] == window) return true;
    return false;
}

void Killer::PlayToWin() {
    // Each win is of a level not won before, so that a lost one shows.
    const int level = nextLevel_;
    nextLevel_ = nextLevel_ % LEVELS + 1;
    Ask(fmt::format("level {}", level));
    Ask("wait 1");
    // A story or a tutorial step may stand over the card: each tap on what covers it moves them on.
    json tap = Ask("card 0");
    for (int i = 0; i < CLEARING_TAPS && tap["ok"] != true; ++i) {
        const std::string error = tap["error"].get<std::string>();
        const auto on = error.find(LANDS_ON);
        if (on == std::string::npos) break;
        Ask("tap " + error.substr(on + std::string_view(LANDS_ON).size()));
        Ask("wait 0.5");
        tap = Ask("card 0");
    }
    if (tap["ok"] != true) {
        ++report_.skipped;
        return;
    }
    const int tenths = Below(LONGEST_WIN_WAIT_TENTHS);
    bool windowOpen = false;
    for (int i = 0; i < tenths && !windowOpen; ++i) {
        Ask("wait 0.1");
        windowOpen = Open(WIN_WINDOW);
    }
    const json table = Ask("table");
    if (windowOpen) {
        ++report_.winsSeen;
        mustHold_ = level;
    } else if (table["winnerFlag"] == true) {
        ++report_.winsCut;
        if (Open(SCORE_COUNT_WINDOW)) ++report_.scoreCountShown;
        cutLevel_ = level;
    }
    ++report_.afterWin;
    // Just after the answer, or in the middle of the next frames.
    if (Below(2) == 0) {
        game_->Kill();
        ++report_.kills;
    } else {
        KillDuring("wait 2");
    }
}

void Killer::PlayAtRandom() {
    const int commands = Below(RANDOM_PLAY_COMMANDS);
    for (int i = 0; i < commands; ++i) {
        switch (Below(4)) {
            case 0:
                Ask(fmt::format("touch {} {}", Below(700) - 350, Below(1200) - 600));
                break;
            case 1:
                Ask("back");
                break;
            case 2:
                Ask(fmt::format("level {}", 1 + Below(LEVELS)));
                break;
            default:
                Ask(fmt::format("wait {}", Below(20) / 10.0));
                break;
        }
    }
    ++report_.midPlay;
    KillDuring(fmt::format("wait {}", 1 + Below(3)));
}

std::optional<std::string> Killer::Text(std::string_view name) {
    const json scene = Ask("scene");
    for (const auto& object : scene["objects"])
        if (object["name"] == name && object.contains("text")) return object["text"].get<std::string>();
    return std::nullopt;
}

Killer::StoreFile Killer::ReadStore() const {
    std::ifstream in(options_.data / STORE_FILE);
    if (!in) return {};
    const json kept = json::parse(in, nullptr, false);
    if (kept.is_discarded()) return {};
    return {kept.value("sequence", 0LL), kept.value("unfinished", json::array()).size()};
}

bool Killer::SettleCredits() {
    for (int second = 0; second < LONGEST_CREDIT_SECONDS && ReadStore().unfinished > 0; ++second)
        Ask("wait 1");
    return ReadStore().unfinished == 0;
}

void Killer::PlayToBuy() {
    const int gold = Ask("player")["gold"];
    Ask("tap PlayButton");
    Ask("wait 2");
    for (int step = 0; step < STEPS_TO_SHOP && !Open("ShopButton"); ++step) {
        if (Open("StoryExitButton"))
            Ask("tap StoryExitButton");
        else if (Open("MapWindow"))
            Ask("tap BackButton");
        else
            Ask("back");
        Ask("wait 1.5");
    }
    // A window that the locations screen opened by itself (a promotion, the daily bonus) goes by the back key.
    json opened = Ask("tap ShopButton");
    for (int step = 0; step < STEPS_TO_SHOP && opened["ok"] != true && Open("ShopButton"); ++step) {
        Ask("back");
        Ask("wait 1");
        opened = Ask("tap ShopButton");
    }
    Ask("wait 1");
    const int lot = 1 + Below(GOLD_LOTS);
    const auto lotGold = Text(fmt::format("GoldNumber{}", lot));
    if (opened["ok"] != true || !lotGold || Ask(fmt::format("tap BuyButton{}", lot))["ok"] != true ||
        !Open("TestStoreDialog")) {
        ++report_.shopMissed;
        ++report_.midPlay;
        KillDuring("wait 1");
        return;
    }
    const long long before = ReadStore().payments;
    // Before the payment, between it and its credit's answer, or after: the store's own file tells which it was.
    switch (Below(4)) {
        case 0:
            KillDuring("tap PayButton");
            break;
        case 1:
            Ask("tap PayButton");
            game_->Kill();
            ++report_.kills;
            break;
        case 2:
            Ask("tap PayButton");
            KillDuring("wait 0.5");
            break;
        default:
            Ask("tap PayButton");
            Ask("wait 2");
            game_->Kill();
            ++report_.kills;
            break;
    }
    ++report_.inShop;
    const StoreFile after = ReadStore();
    paidLastRound_ = static_cast<int>(after.payments - before);
    report_.paid += paidLastRound_;
    if (after.unfinished > 0) ++report_.openAtKill;
    goldAfterCredit_ = gold + paidLastRound_ * std::stoi(*lotGold);
}

void Killer::CheckAfterRestart(int round) {
    if (!SettleCredits())
        report_.failures.push_back(fmt::format("round {}: a payment was still not credited {} s after the start", round,
                                               LONGEST_CREDIT_SECONDS));
    const json player = Ask("player");
    const auto stars = player["stars"].get<std::vector<int>>();
    if (mustHold_) {
        if (stars[static_cast<std::size_t>(mustHold_ - 1)] > 0)
            ++report_.winsKept;
        else
            report_.failures.push_back(
                fmt::format("round {}: the win of level {} was lost though its window had opened", round, mustHold_));
    }
    if (cutLevel_ && stars[static_cast<std::size_t>(cutLevel_ - 1)] > 0) ++report_.cutKept;
    mustHold_ = cutLevel_ = 0;
    for (int level = 1; level <= LEVELS; ++level) {
        const int now = stars[static_cast<std::size_t>(level - 1)];
        if (now < best_[level - 1])
            report_.failures.push_back(
                fmt::format("round {}: the stars of level {} fell from {} to {}", round, level, best_[level - 1], now));
        best_[level - 1] = std::max(best_[level - 1], now);
    }
    if (player["gold"].get<int>() < -1) report_.failures.push_back(fmt::format("round {}: gold is negative", round));
    if (goldAfterCredit_) {
        if (player["gold"].get<int>() == *goldAfterCredit_)
            report_.creditedOnce += paidLastRound_;
        else
            report_.failures.push_back(fmt::format("round {}: gold {} after {} payment(s), where {} was due", round,
                                                   player["gold"].get<int>(), paidLastRound_, *goldAfterCredit_));
    }
    goldAfterCredit_.reset();
    paidLastRound_ = 0;
}

KillerReport Killer::Run() {
    report_ = {};
    for (int round = 1; round <= options_.kills; ++round) {
        try {
            Start();
            Ask(fmt::format("wait {}", SETTLE_SECONDS));
            CheckAfterRestart(round);
            switch (Below(4)) {
                case 0:
                case 1:
                    PlayToWin();
                    break;
                case 2:
                    PlayAtRandom();
                    break;
                default:
                    PlayToBuy();
                    break;
            }
        } catch (const std::exception& error) {
            report_.failures.push_back(fmt::format("round {}: {}", round, error.what()));
            if (game_) game_->Kill();
            goldAfterCredit_.reset();
        }
        now_ += ROUND_SECONDS;
    }
    // A last start shows what the final kill left.
    try {
        Start();
        Ask(fmt::format("wait {}", SETTLE_SECONDS));
        CheckAfterRestart(options_.kills + 1);
        if (game_->Finish() != 0) report_.failures.push_back("the last start did not end cleanly");
    } catch (const std::exception& error) {
        report_.failures.push_back(fmt::format("the last start: {}", error.what()));
    }
    return report_;
}

}  // namespace monkey
