#include "tools/monkey/monkey.h"

#include <fmt/format.h>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "table/level.h"
#include "tools/playtest/table_commands.h"

namespace monkey {
namespace {

using nlohmann::json;

enum class Move { TapObject, TouchPoint, DoubleTap, Burst, Back, Focus, Reachable, Clock, Restart, Wait };

/// How often each kind of step comes, out of the sum.
constexpr std::pair<Move, int> MOVES[] = {
    {Move::TapObject, 40}, {Move::TouchPoint, 8}, {Move::DoubleTap, 6}, {Move::Burst, 6},   {Move::Back, 5},
    {Move::Focus, 3},      {Move::Reachable, 3},  {Move::Clock, 4},     {Move::Restart, 1}, {Move::Wait, 24},
};

/// Clock jumps: a minute, a life's refill, a day, a month, either way.
constexpr double CLOCK_SPANS[] = {60, 30 * 60, 24 * 3600, 30 * 24 * 3600};
constexpr double LONGEST_WAIT = 3;
constexpr int BURST_TAPS = 4;
/// The start menu, and how hard the final check tries to get back to it.
constexpr const char* START_MENU = "StartGameWindow";
constexpr const char* PLAY = "StartGameWindow/PlayButton";
constexpr const char* GIVE_UP = "GiveUpButton";
constexpr const char* CLOSE = "CloseButton";
constexpr const char* MAP = "MapWindow";
constexpr const char* LOADING = "LoadingWindow";
constexpr const char* LOCATIONS = "LocationsPanel";
constexpr const char* FIRST_LOCATION = "LocationsPanel/LocationsList/Places/Location_1";
constexpr int BACK_OUT_TRIES = 30;
constexpr double SETTLE_SECONDS = 3;
constexpr int SETTLE_LOOKS = 30;
constexpr double STEP_BACK_SECONDS = 1;
/// The driver's own seed is drawn from the monkey's at each start, so that a replay repeats.
constexpr std::uint64_t SEED_MIX = 0x9E3779B97F4A7C15ull;

}  // namespace

Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), random_(options_.seed) {}

Monkey::~Monkey() = default;

void Monkey::StartGame() {
    app::Options options;
    options.data = options_.data.string();
    options.seed = options_.seed * SEED_MIX + static_cast<std::uint64_t>(report_.restarts);
    if (now_ != 0) options.now = now_;
    options.offline = !reachable_;
    const std::uint64_t faultSeed = random_();
    const bool faults = options_.faults;
    driver_ = std::make_unique<playtest::Driver>(options, options_.executable,
                                                 [this, faultSeed, faults](platform::Http& inner) {
                                                     auto http = std::make_unique<FaultyHttp>(inner, faultSeed);
                                                     http->SetFaulty(faults);
                                                     http_ = http.get();
                                                     return std::unique_ptr<platform::Http>(std::move(http));
                                                 });
    focused_ = true;
}

void Monkey::Restart() {
    history_.push_back("# restart");
    now_ = driver_->app().manualClock()->UnixSeconds();
    const FaultCounts& counts = http_->counts();
    earlierFaults_.passed += counts.passed;
    earlierFaults_.droppedBefore += counts.droppedBefore;
    earlierFaults_.droppedAfter += counts.droppedAfter;
    earlierFaults_.delayed += counts.delayed;
    earlierFaults_.truncated += counts.truncated;
    earlierFaults_.garbled += counts.garbled;
    http_ = nullptr;
    driver_.reset();
    ++report_.restarts;
    StartGame();
}

json Monkey::Do(const std::string& command) {
    history_.push_back(command);
    while (history_.size() > HISTORY)
        history_.pop_front();
    json answer = driver_->Run(command);
    if (options_.trace) fmt::print("{} ->{}\n", command, Shown());
    if (!answer["ok"].get<bool>()) throw MonkeyFault(fmt::format("{} failed: {}", command, answer.dump()));
    // A game that asked to end is started again, as its player would.
    if (driver_->app().QuitRequested()) Restart();
    return answer;
}

std::string Monkey::RandomPoint() {
    const engine::Rect view = driver_->app().scene().view();
    return fmt::format("touch {:.1f} {:.1f}", Between(view.x, view.x + view.width),
                       Between(view.y, view.y + view.height));
}

void Monkey::TapSomething() {
    engine::Scene& scene = driver_->app().scene();
    const engine::Rect view = scene.view();
    std::vector<engine::Vec2> targets;
    std::vector<engine::Object*> stack;
    for (const auto& root : scene.roots())
        stack.push_back(root.get());
    while (!stack.empty()) {
        engine::Object* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy() || object->IsGone()) continue;
        if (const auto* area = object->Get<engine::TapArea>(); area && area->isActiveAndEnabled()) {
            // A finger reaches only what lies on the screen; a scrolled list reaches far past it.
            const engine::Vec2 at = object->ToWorld(area->centre);
            if (view.Contains(at) && scene.HitTest(at) == area) targets.push_back(at);
        }
        for (const auto& child : object->children())
            stack.push_back(child.get());
    }
    if (targets.empty()) {
        Do(RandomPoint());
        return;
    }
    const engine::Vec2 at = targets[static_cast<std::size_t>(Below(static_cast<int>(targets.size())))];
    Do(fmt::format("touch {} {}", at.x, at.y));
}

void Monkey::Step() {
    int total = 0;
    for (const auto& [move, weight] : MOVES)
        total += weight;
    int roll = Below(total);
    Move chosen = Move::Wait;
    for (const auto& [move, weight] : MOVES) {
        if (roll < weight) {
            chosen = move;
            break;
        }
        roll -= weight;
    }
    switch (chosen) {
        case Move::TapObject:
            TapSomething();
            break;
        case Move::TouchPoint:
            Do(RandomPoint());
            break;
        case Move::DoubleTap: {
            const std::string tap = RandomPoint();
            Do(tap);
            Do(tap);
            break;
        }
        case Move::Burst:
            // Taps one a frame, while whatever the first one started is still moving.
            for (int i = 0; i < BURST_TAPS; ++i)
                TapSomething();
            break;
        case Move::Back:
            Do("back");
            break;
        case Move::Focus:
            focused_ = !focused_;
            Do(focused_ ? "focus on" : "focus off");
            break;
        case Move::Reachable:
            reachable_ = !reachable_;
            Do(reachable_ ? "reachable on" : "reachable off");
            break;
        case Move::Clock: {
            const double span = CLOCK_SPANS[Below(static_cast<int>(std::size(CLOCK_SPANS)))];
            Do(fmt::format("clock {:.0f}", Between(-span, span)));
            break;
        }
        case Move::Restart:
            Restart();
            break;
        case Move::Wait:
            Do(fmt::format("wait {:.2f}", Between(0, LONGEST_WAIT)));
            break;
    }
}

void Monkey::CheckInvariants() {
    const json log = driver_->Run("log");
    for (const auto& line : log["lines"])
        if (line["type"] == "exception") throw MonkeyFault("an exception reached the log: " + line["text"].dump());
    const StoredProgress now = StoredProgress::Read(*driver_->app().services().secure);
    if (std::string fault = best_.Fault(now); !fault.empty()) throw MonkeyFault(fault);
    best_.Raise(now);
}

void Monkey::TallyScreen() {
    const table::Level* level = playtest::LevelScreen(driver_->app().scene());
    const char* screen = level && level->object().activeInHierarchy() ? "level"
                         : Active(MAP)                                ? "map"
                         : Active(LOCATIONS)                          ? "locations"
                         : Active(START_MENU)                         ? "start menu"
                         : Active(LOADING)                            ? "loading screen"
                                                                      : "none";
    ++report_.screens[screen];
}

bool Monkey::Active(const char* name) {
    return driver_->app().scene().Find(name) != nullptr;
}

std::string Monkey::Shown() {
    // The active children of the interface roots: the screen and the windows over it.
    std::string shown;
    for (const auto& root : driver_->app().scene().roots())
        if (root->activeInHierarchy() && root->name().starts_with("UI Root"))
            for (const auto& child : root->children())
                if (child->activeInHierarchy()) shown += " " + child->Path();
    return shown;
}

std::string Monkey::WhatCovers(const char* name) {
    engine::Scene& scene = driver_->app().scene();
    const engine::Object* object = scene.Find(name);
    const auto* area = object ? object->Get<engine::TapArea>() : nullptr;
    if (!area) return fmt::format("no active {}; shown:{}", name, Shown());
    const engine::TapArea* hit = scene.HitTest(object->ToWorld(area->centre));
    return fmt::format("a tap on {} lands on {}", name, hit ? hit->object().Path() : "nothing");
}

bool Monkey::Tappable(const char* name) {
    engine::Scene& scene = driver_->app().scene();
    const engine::Object* object = scene.Find(name);
    const auto* area = object ? object->Get<engine::TapArea>() : nullptr;
    return area && area->isActiveAndEnabled() && scene.HitTest(object->ToWorld(area->centre)) == area;
}

void Monkey::CheckMapReachable() {
    history_.push_back("# the final check");
    http_->SetFaulty(false);
    if (!reachable_) Do("reachable on");
    reachable_ = true;
    if (!focused_) Do("focus on");
    focused_ = true;
    Do(fmt::format("wait {}", SETTLE_SECONDS));
    CheckInvariants();
    // The back key closes the windows over the menu; on the bare menu it ends the game, which then starts again.
    // A level is left by giving up in the window that the back key opens over it; a window that does not hear the
    // back key is closed by its close button, as its player would.
    for (int i = 0; i < BACK_OUT_TRIES && !Tappable(PLAY); ++i) {
        const std::string before = Shown();
        if (Tappable(GIVE_UP)) {
            Do(fmt::format("tap {}", GIVE_UP));
        } else {
            Do("back");
            Do(fmt::format("wait {}", STEP_BACK_SECONDS));
            if (Shown() == before && Tappable(CLOSE)) Do(fmt::format("tap {}", CLOSE));
        }
        Do(fmt::format("wait {}", STEP_BACK_SECONDS));
        CheckInvariants();
    }
    if (!Tappable(PLAY)) throw MonkeyFault("the back key does not lead back to the start menu: " + WhatCovers(PLAY));
    // Play leads to the map, or with a level won to the locations screen, whose first place is always open. A new
    // player's map deals the first level by itself, so the map counts as reached once it has shown.
    const auto settleWatchingForTheMap = [this] {
        bool seen = false;
        for (int i = 0; i < SETTLE_LOOKS && !seen; ++i) {
            Do(fmt::format("wait {}", SETTLE_SECONDS / SETTLE_LOOKS));
            seen = Active(MAP);
        }
        CheckInvariants();
        return seen;
    };
    Do(fmt::format("tap {}", PLAY));
    const bool newPlayer = best_.stars[0] == 0;
    bool reached = settleWatchingForTheMap();
    // A new player's map deals the first level at once, in the frame of the tap.
    const table::Level* level = playtest::LevelScreen(driver_->app().scene());
    if (!reached && newPlayer && level && level->object().activeInHierarchy() && level->CurrentLevel() == 1)
        reached = true;
    if (!reached && Active(LOCATIONS)) {
        Do(fmt::format("tap {}", FIRST_LOCATION));
        reached = settleWatchingForTheMap();
    }
    if (!reached) throw MonkeyFault("Play does not lead to the map; shown:" + Shown());
}

MonkeyReport Monkey::Run() {
    report_ = {};
    long step = 0;
    try {
        StartGame();
        Do(fmt::format("wait {}", SETTLE_SECONDS));
        CheckInvariants();
        for (step = 1; step <= options_.steps; ++step) {
            Step();
            CheckInvariants();
            TallyScreen();
        }
        report_.steps = options_.steps;
        step = 0;
        CheckMapReachable();
    } catch (const std::exception& error) {
        report_.passed = false;
        report_.failedStep = step;
        report_.failure = error.what();
        report_.steps = step > 0 ? step : options_.steps;
    }
    report_.faults = earlierFaults_;
    if (http_) {
        const FaultCounts& counts = http_->counts();
        report_.faults.passed += counts.passed;
        report_.faults.droppedBefore += counts.droppedBefore;
        report_.faults.droppedAfter += counts.droppedAfter;
        report_.faults.delayed += counts.delayed;
        report_.faults.truncated += counts.truncated;
        report_.faults.garbled += counts.garbled;
    }
    report_.lastCommands.assign(history_.begin(), history_.end());
    driver_.reset();
    return report_;
}

}  // namespace monkey
