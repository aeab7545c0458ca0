#include "tools/campaign/campaign.h"

#include <fmt/format.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <utility>

#include "core/player/life_regeneration.h"
#include "table/attempt.h"
#include "tools/campaign/move_choice.h"
#include "tools/campaign/seen_table.h"
#include "tools/campaign/window_rules.h"

namespace campaign {
namespace {

using nlohmann::json;

/// The loading window and the login routine's wait, as a player sits through them.
constexpr const char* FIRST_WAIT = "wait 3";
/// A look at a screen that is busy: a count running, a window sliding, cards in flight.
constexpr const char* IDLE_WAIT = "wait 0.25";
constexpr const char* SETTLE_WAIT = "wait 0.1";
constexpr int SETTLE_ROUNDS = 40;
/// A move's tap, a window's button: what a hand takes to go from one to the next.
constexpr const char* AFTER_TAP = "wait 0.3";
/// Looks at an unchanging screen before it counts as stuck, and before the run gives up on it.
constexpr int IDLE_LIMIT = 240;
constexpr int IDLE_GIVE_UP = 3 * IDLE_LIMIT;
/// Looks at a won table, with no window after it, before the win counts as not kept.
constexpr int WIN_UNKEPT_LOOKS = 12;
/// One life more, as the clock is moved while a player waits for it.
constexpr int LIFE_WAIT_SECONDS = core::LIFE_REFILL_SECONDS + 1;
constexpr int MOST_LIFE_WAITS_IN_A_ROW = 10;
/// Looks at an empty screen after Play before the bot deals levels through the driver.
constexpr int LOOKS_FOR_A_MAP = 8;
constexpr std::size_t MOST_KEPT_LINES = 50;
constexpr int HARDEST_SHOWN = 10;
constexpr int OUT_OF_MOVES_STAGE = static_cast<int>(table::Attempt::Stage::OutOfMoves);
constexpr int LOST_STAGE = static_cast<int>(table::Attempt::Stage::Lost);
/// Taps on one card that change nothing before the bot takes it as refused on this table.
constexpr int TAPS_BEFORE_REFUSED = 3;
constexpr const char* TUTORIAL_DIMMER = "TutorialDimmer";
constexpr const char* MAP_STEPS = "StepsContainer";
constexpr int LEVELS_PER_PLACE = 50;
constexpr const char* TUTORIAL_CONTAINER = "TutorialContainer";
constexpr const char* LEVEL_SCREEN = "UI Root/LevelWindow/";
/// Buttons of the level screen that no tutorial step asks for: they leave the level or buy lives.
constexpr std::array<std::string_view, 3> NOT_FOR_A_STEP{TUTORIAL_DIMMER, "BackButton", "LifeButton"};
/// Commands one level may take, its retries and waits for lives included, before the run counts it stuck.
constexpr long LEVEL_COMMAND_BUDGET = 40000;
/// How much of each answer a trace shows.
constexpr std::size_t TRACE_WIDTH = 300;
constexpr const char* SERVER_STORE = "server.sqlite";

/// Error lines that report the state of an outside service rather than a fault of the game.
constexpr std::array<std::string_view, 0> SERVICE_MESSAGES{};

bool Expected(std::string_view text) {
    return std::ranges::any_of(SERVICE_MESSAGES,
                               [text](std::string_view message) { return text.find(message) != text.npos; });
}

/// What changes with every move that takes: the pile, the stock and the cards left on the grid.
std::string Signature(const SeenTable& table) {
    std::string text =
        fmt::format("{}/{}/{}/{}", table.pile.value_or(-1), table.stock, table.bonus.value_or(-1), table.grid.size());
    for (const SeenCard& card : table.grid)
        text += fmt::format(",{}{}{}", card.slot, card.rank.value_or(-1), card.enabled ? "e" : "");
    return text;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

Campaign::Step Campaign::DealAgain() {
    // Nothing follows a loss in a build without the level's windows: the level is dealt again once a life is
    // there.
    if (!WaitForLife()) return Step::Stuck;
    Do(fmt::format("level {}", target_));
    ++tries_[target_];
    Do("wait 1");
    return Step::Acted;
}

Campaign::Campaign(Config config) : config_(std::move(config)) {
    driver_ = std::make_unique<playtest::Driver>(config_.options, config_.executable);
}

Campaign::~Campaign() = default;

json Campaign::Do(const std::string& command) {
    ++commands_;
    const auto started = std::chrono::steady_clock::now();
    json answer = driver_->Run(command);
    if (config_.trace) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        const std::string shown = answer.dump(-1, ' ', false, json::error_handler_t::replace);
        *config_.trace << fmt::format("{:.1f} ms ", ms) << command << " -> " << shown.substr(0, TRACE_WIDTH) << '\n';
    }
    return answer;
}

void Campaign::Finding(std::string kind, json details) {
    details["kind"] = std::move(kind);
    details["level"] = target_;
    findings_.push_back(std::move(details));
}

bool Campaign::Starred(int level) {
    const json player = Do("player");
    const auto& stars = player.value("stars", json::array());
    const auto index = static_cast<std::size_t>(level - 1);
    return index < stars.size() && stars[index].get<int>() > 0;
}

void Campaign::ReadLog() {
    for (const json& line : Do("log").value("lines", json::array())) {
        const std::string type = line.value("type", "");
        const std::string text = line.value("text", "");
        if (type == "exception" || (type == "error" && !Expected(text))) {
            if (faults_.size() < MOST_KEPT_LINES)
                faults_.push_back({{"level", target_}, {"type", type}, {"text", text}});
            ++errorLines_[type];
        }
    }
}

bool Campaign::WaitForLife() {
    for (int wait = 0; wait < MOST_LIFE_WAITS_IN_A_ROW; ++wait) {
        if (Do("player").value("life", 0) > 0) return true;
        Do(fmt::format("clock {}", LIFE_WAIT_SECONDS));
        Do("wait 1");
        ++lifeWaits_;
        clockSeconds_ += LIFE_WAIT_SECONDS;
    }
    Finding("no life comes back", {{"waited seconds", MOST_LIFE_WAITS_IN_A_ROW * LIFE_WAIT_SECONDS}});
    return false;
}

void Campaign::Settle() {
    Do(AFTER_TAP);
    for (int round = 0; round < SETTLE_ROUNDS; ++round) {
        const json table = Do("table");
        if (!table.value("ok", false) || !table.value("moving", false)) return;
        Do(SETTLE_WAIT);
    }
}

Campaign::Step Campaign::ActOnTable(const Screen& screen) {
    playing_ = false;
    const json answer = Do("table");
    const SeenTable table = ReadTable(answer);
    if (noMap_ && (!table.shown || answer.value("CurrentLevel", 0) != target_)) {
        Do(fmt::format("level {}", target_));
        ++tries_[target_];
        Do("wait 1");
        return Step::Acted;
    }
    if (table.moving) {
        Do(SETTLE_WAIT);
        return Step::Waited;
    }
    if (table.won) {
        wonOnTable_ = true;
        Do(IDLE_WAIT);
        return Step::Waited;
    }
    if (answer.value("attempt", 0) == LOST_STAGE) {
        if (noMap_) return DealAgain();
        // The windows of a lost attempt are on their way.
        Do(IDLE_WAIT);
        return Step::Waited;
    }
    const std::string signature = Signature(table);
    if (signature != refusedOn_) {
        unanswered_.clear();
        refusedOn_ = signature;
    }
    if (screen.Has(TUTORIAL_DIMMER)) return ActOnTutorial(screen, table);
    std::set<int> refused;
    for (const auto& [slot, taps] : unanswered_)
        if (taps >= TAPS_BEFORE_REFUSED) refused.insert(slot);
    const Move move = ChooseMove(table, refused);
    std::string command;
    switch (move.kind) {
        case Move::Kind::Card:
        case Move::Kind::Stock:
            command = fmt::format("card {}", move.slot);
            break;
        case Move::Kind::Bonus:
            command = fmt::format("bonus {}", move.slot);
            break;
        case Move::Kind::None:
            if (noMap_ && answer.value("attempt", 0) == OUT_OF_MOVES_STAGE && idle_ > WIN_UNKEPT_LOOKS)
                return DealAgain();
            Do(IDLE_WAIT);
            return Step::Waited;
    }
    const json tapped = Do(command);
    if (!tapped.value("ok", false)) {
        // Something lies over the card: a window is opening, or a tutorial step lifts another card.
        ++unanswered_[move.kind == Move::Kind::Bonus ? BonusKey(move.slot) : move.slot];
        Do(IDLE_WAIT);
        return Step::Waited;
    }
    ++moves_;
    Settle();
    const SeenTable after = ReadTable(Do("table"));
    if (Signature(after) == signature)
        ++unanswered_[move.kind == Move::Kind::Bonus ? BonusKey(move.slot) : move.slot];
    else
        playing_ = true;
    return Step::Acted;
}

Campaign::Step Campaign::ActOnTutorial(const Screen& screen, const SeenTable& table) {
    // The step lifts what it wants tapped above its dimmer: a card, the stock or a button of the screen. A tap
    // on anything else lands on the dimmer and is refused by the driver, so each is tried in turn.
    std::vector<std::string> taps;
    for (const SeenCard& card : table.grid)
        if (card.enabled) taps.push_back(fmt::format("card {}", card.slot));
    if (table.stockSlot >= 0) taps.push_back(fmt::format("card {}", table.stockSlot));
    if (table.bonusSlot >= 0) taps.push_back(fmt::format("bonus {}", table.bonusSlot));
    for (const ShownObject& object : screen.objects())
        if (object.tappable && object.path.find(LEVEL_SCREEN) == 0 &&
            object.path.find("/Table/") == std::string::npos &&
            std::ranges::find(NOT_FOR_A_STEP, object.name) == NOT_FOR_A_STEP.end())
            taps.push_back("tap " + object.path);
    // The dimmer last: a step that closes by a tap anywhere.
    if (auto dimmer = screen.Tappable(TUTORIAL_DIMMER)) taps.push_back("tap " + *dimmer);
    const std::string before = TutorialSignature(screen, table);
    if (before != tutorialOn_) {
        tutorialUnanswered_.clear();
        tutorialOn_ = before;
    }
    for (const std::string& tap : taps) {
        if (tutorialUnanswered_[tap] >= TAPS_BEFORE_REFUSED) continue;
        if (!Do(tap).value("ok", false)) continue;
        ++moves_;
        Settle();
        const SeenTable after = ReadTable(Do("table"));
        if (TutorialSignature(Screen(Do("scene")), after) == before) ++tutorialUnanswered_[tap];
        return Step::Acted;
    }
    // No tap answers the step: a player leaves the level through the back key and plays it again.
    json details = {{"table", Describe(table)}};
    for (const ShownObject& object : screen.objects())
        if (!object.text.empty() && object.path.find(TUTORIAL_CONTAINER) != std::string::npos)
            details["tutorial"].push_back(object.text);
    if (!tutorialReported_.contains(target_)) Finding("tutorial step answers no tap", std::move(details));
    tutorialReported_.insert(target_);
    tutorialUnanswered_.clear();
    giveUp_ = true;
    Do("back");
    Do(AFTER_TAP);
    return Step::Acted;
}

std::string Campaign::TutorialSignature(const Screen& screen, const SeenTable& table) {
    std::string text = Signature(table);
    for (const ShownObject& object : screen.objects())
        if (object.path.find(TUTORIAL_CONTAINER) != std::string::npos) text += "|" + object.name + ":" + object.text;
    return text;
}

Campaign::Step Campaign::ActOnMap(const Screen& screen) {
    // Each step of the map is named by its level's number.
    const std::string step = fmt::format("{}/{}", MAP_STEPS, target_);
    for (const ShownObject& object : screen.objects()) {
        if (!object.tappable || !object.path.ends_with(step)) continue;
        Do("tap " + object.path);
        Do(AFTER_TAP);
        return Step::Acted;
    }
    Do(IDLE_WAIT);
    return Step::Waited;
}

Campaign::Step Campaign::ActOnLocations(const Screen& screen) {
    const int place = (target_ - 1) / LEVELS_PER_PLACE + 1;
    if (const auto card = screen.Tappable(fmt::format("Location_{}", place))) {
        Do("tap " + *card);
        Do(AFTER_TAP);
        return Step::Acted;
    }
    Do(IDLE_WAIT);
    return Step::Waited;
}

Campaign::Step Campaign::Act() {
    // While moves take, nothing but the table needs looking at: a window or a tutorial step that comes up
    // makes the next tap fail, and the screen is looked at again.
    if (playing_ && !noMap_) return ActOnTable(Screen(json::object()));
    const Screen screen(Do("scene"));
    if (config_.look) config_.look(screen, target_);
    if (giveUp_) {
        if (const auto giveUp = screen.Tappable("GiveUpButton")) {
            giveUp_ = false;
            Do("tap " + *giveUp);
            Do(AFTER_TAP);
            return Step::Acted;
        }
    }
    if (const auto leave = WindowToLeave(screen)) {
        if (leave->rule->spendsLife) {
            if (Do("player").value("life", 0) == 0) {
                // Out of lives: a player closes the window and waits on the map, where the lives are counted.
                if (const auto close = screen.Tappable("CloseButton", std::string(leave->rule->window) + "/")) {
                    Do("tap " + *close);
                    Do(AFTER_TAP);
                }
                if (!WaitForLife()) return Step::Stuck;
                return Step::Acted;
            }
            ++tries_[target_];
        }
        if (leave->rule->window == "WinnerLevelWindow(Clone)" || leave->rule->window == "EndLevelWindow(Clone)")
            wonOnTable_ = true;
        Do("tap " + leave->path);
        Do(AFTER_TAP);
        return Step::Acted;
    }
    // A story: a person taps through its pages.
    if (screen.Has("StoryDialogue")) {
        for (const ShownObject& object : screen.objects())
            if (object.tappable && object.path.find("StoryDialogue") != std::string::npos &&
                object.name != "StoryExitButton") {
                Do("tap " + object.path);
                Do(AFTER_TAP);
                return Step::Acted;
            }
    }
    if (noMap_ || Do("table").value("shown", false)) return ActOnTable(screen);
    if (screen.Has("MapWindow")) return ActOnMap(screen);
    if (screen.Has("LocationsPanel")) return ActOnLocations(screen);
    if (const auto play = screen.Tappable("PlayButton")) {
        ++playTaps_;
        Do("tap " + *play);
        Do("wait 1");
        return Step::Acted;
    }
    if (playTaps_ > 0 && idle_ > LOOKS_FOR_A_MAP) {
        // Play leads to no map in this build: the levels are dealt through the driver.
        noMap_ = true;
        Finding("no map after Play", {});
        return ActOnTable(screen);
    }
    Do(IDLE_WAIT);
    return Step::Waited;
}

json Campaign::Run() {
    const auto started = std::chrono::steady_clock::now();
    Do(FIRST_WAIT);
    target_ = config_.from;
    bool stuckReported = false;
    long levelStart = commands_;
    std::string lastScreen;
    while (target_ <= config_.to) {
        if (wonOnTable_ && Starred(target_)) {
            wonOnTable_ = false;
            // The first level is dealt straight after its story, with no start window to count the try.
            tries_[target_] = std::max(tries_[target_], 1);
            ReadLog();
            if (config_.progress)
                *config_.progress << fmt::format("level {}: {} tries, {} moves, {:.1f} s\n", target_, tries_[target_],
                                                 moves_, Seconds(started));
            ++target_;
            idle_ = 0;
            stuckReported = false;
            levelStart = commands_;
            continue;
        }
        if (wonOnTable_ && noMap_ && idle_ > WIN_UNKEPT_LOOKS) {
            // Without the windows after a win nothing keeps its stars; the next level is dealt all the same.
            Finding("win not starred", {});
            wonOnTable_ = false;
            ReadLog();
            if (config_.progress)
                *config_.progress << fmt::format("level {}: {} tries, {} moves, {:.1f} s\n", target_, tries_[target_],
                                                 moves_, Seconds(started));
            ++target_;
            idle_ = 0;
            stuckReported = false;
            levelStart = commands_;
            continue;
        }
        if (commands_ - levelStart > LEVEL_COMMAND_BUDGET) {
            Finding("stuck", {{"commands", commands_ - levelStart}, {"tappable", Screen(Do("scene")).Describe()}});
            break;
        }
        if (tries_[target_] > config_.maxTries) {
            Finding("not starred", {{"tries", tries_[target_] - 1}});
            break;
        }
        const Step step = Act();
        if (step == Step::Stuck) break;
        idle_ = step == Step::Acted && !stuckReported ? 0 : idle_ + 1;
        if (idle_ == IDLE_LIMIT && !stuckReported) {
            stuckReported = true;
            const json table = Do("table");
            const Screen screen(Do("scene"));
            json details = {{"tappable", screen.Describe()}};
            for (const ShownObject& object : screen.objects())
                if (!object.text.empty() && object.path.find(TUTORIAL_CONTAINER) != std::string::npos)
                    details["tutorial"].push_back(object.text);
            if (table.value("shown", false)) {
                details["table"] = Describe(ReadTable(table));
                details["attempt"] = table.value("attempt", 0);
            }
            Finding("stuck", std::move(details));
            Do("back");
        }
        if (idle_ >= IDLE_GIVE_UP) break;
    }
    ReadLog();
    json summary = Checks();
    int tries = 0;
    std::vector<std::pair<int, int>> hardest;
    for (const auto& [level, count] : tries_) {
        tries += count;
        hardest.emplace_back(count, level);
    }
    std::ranges::sort(hardest, std::greater<>());
    json hard = json::array();
    for (std::size_t i = 0; i < hardest.size() && i < HARDEST_SHOWN; ++i)
        hard.push_back({{"level", hardest[i].second}, {"tries", hardest[i].first}});
    const int played = std::max(0, target_ - config_.from);
    summary["levels"] = {{"from", config_.from}, {"to", config_.to}, {"played", played}};
    summary["tries"] = tries;
    summary["retries"] = std::max(0, tries - static_cast<int>(tries_.size()));
    summary["hardest"] = std::move(hard);
    summary["moves"] = moves_;
    summary["commands"] = commands_;
    summary["lifeWaits"] = lifeWaits_;
    summary["clockSeconds"] = clockSeconds_;
    summary["time"] = Seconds(started);
    summary["findings"] = findings_;
    summary["faults"] = faults_;
    summary["ok"] =
        summary["ok"].get<bool>() && findings_.empty() && faults_.empty() && played == config_.to - config_.from + 1;
    return summary;
}

json Campaign::Checks() {
    const json player = Do("player");
    const auto& stars = player.value("stars", json::array());
    const std::string account = player.value("UserId", "");
    json unstarred = json::array(), disagree = json::array();
    std::map<int, int> server;
    const auto store = std::filesystem::path(config_.options.data) / SERVER_STORE;
    bool serverRead = false;
    if (config_.options.server.empty() && std::filesystem::exists(store)) {
        SQLite::Database db(store.string(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT level, stars FROM levels WHERE account = ?");
        query.bind(1, account);
        while (query.executeStep())
            server[query.getColumn(0).getInt()] = query.getColumn(1).getInt();
        serverRead = true;
    }
    for (int level = config_.from; level <= config_.to; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        const int device = index < stars.size() ? stars[index].get<int>() : 0;
        const int kept = server.contains(level) ? server[level] : 0;
        if (device < 1) unstarred.push_back(level);
        if (serverRead && kept != device) disagree.push_back({{"level", level}, {"device", device}, {"server", kept}});
    }
    const bool ok = unstarred.empty() && serverRead && disagree.empty();
    return {{"ok", ok},
            {"checks",
             {{"account", account},
              {"unstarredOnDevice", unstarred},
              {"serverRead", serverRead},
              {"serverDisagrees", disagree},
              {"faultLines", errorLines_}}}};
}

}  // namespace campaign
