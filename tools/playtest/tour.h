#pragma once
/// The route through every screen and window of the game, taken by taps where a player would tap, and shared by
/// the screenshot tool and the journey that checks every text and picture on the way.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/options.h"
#include "tools/playtest/driver.h"

namespace playtest {

/// A driver command, or for what no short route of taps reaches, an act through the scene: setting the player up
/// or opening a window from its template.
struct Step {
    Step(const char* line) : command(line) {}
    Step(std::string line) : command(std::move(line)) {}
    Step(std::function<void(Driver&)> through) : act(std::move(through)) {}

    std::string command;
    std::function<void(Driver&)> act;
};

struct Stop {
    /// Names the picture taken here.
    std::string name;
    /// From the stop before; each command must succeed.
    std::vector<Step> route;
    /// Passed by, route and all, in a language that has no stories.
    bool needsStories = false;
};

/// A run of stops from a fresh start of the game.
struct Leg {
    std::string name;
    std::vector<Stop> stops;
};

/// The languages that the game speaks, by the names of their text files.
const std::vector<std::string>& TourLanguages();
std::vector<Leg> Tour();

/// Takes a leg from a fresh start, with its own data folder under `scratch`, in `language`, and calls `visit` at
/// each stop. A command that fails ends the leg; the failures come back, one line each.
std::vector<std::string> Walk(const Leg& leg, const std::string& language, const std::filesystem::path& scratch,
                              const std::function<void(Driver&, const Stop&)>& visit);

}  // namespace playtest
