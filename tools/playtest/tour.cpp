#include "tools/playtest/tour.h"

#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "core/windows/add_window.h"
#include "scene/screens/shell_screens.h"

namespace playtest {
namespace {

/// Fixed, so that two runs of the tour take the same pictures.
constexpr std::uint64_t TOUR_SEED = 7;
constexpr std::int64_t TOUR_START = 1'767'000'000;
constexpr const char* SETTINGS_CONTENT = "SettingsWindow(Clone)/Popup/Panel/Content/";

/// Long enough for a window to have flown in, and a screen to have settled.
const std::string SETTLE = "wait 0.8";
const std::string START = "wait 3";

void OpenWindow(Driver& driver, const engine::Template& window) {
    if (!core::AddWindow(driver.app().scene(), window, false)) throw std::runtime_error("the window did not open");
}

std::vector<Stop> MenuStops() {
    return {
        {"start_menu", {}, {}},
        {"settings_drawer", {"tap SettingsButton", SETTLE}, {}},
        {"settings", {"tap OptionsButton", SETTLE}, {}},
        {"help", {std::string("tap ") + SETTINGS_CONTENT + "HelpButton", SETTLE}, {}},
        {"credits", {"back", SETTLE, std::string("tap ") + SETTINGS_CONTENT + "CreditsButton", SETTLE}, {}},
        // The rate window follows a won level 5; the cross-promotion window stands in for what comes after it.
        {"rate",
         {"back", SETTLE, "back", SETTLE},
         [](Driver& driver) {
             const core::Settings& settings = driver.app().settings();
             OpenWindow(driver, scene::RateWindow(settings, scene::PlayTogetherWindow(settings)));
         }},
        {"play_together", {"back", SETTLE}, {}},
        {"services_message",
         {"back", SETTLE},
         [](Driver&) { core::SocialManager::Instance->ServicesMessage("error_buy"); }},
        {"social_login", {"wait 3", "reachable on", "tap LogInButton", SETTLE}, {}},
        {"sign_in", {"tap SocialLogInButton", SETTLE}, {}},
    };
}

std::vector<Stop> LevelStops() {
    return {
        {"level", {"level 1", START}, {}},
    };
}

}  // namespace

const std::vector<std::string>& TourLanguages() {
    static const std::vector<std::string> languages = {"English", "Russian", "German"};
    return languages;
}

std::vector<Leg> Tour() {
    return {{"menus", MenuStops()}, {"level", LevelStops()}};
}

std::vector<std::string> Walk(const Leg& leg, const std::string& language, const std::filesystem::path& scratch,
                              const std::function<void(Driver&, const Stop&)>& visit) {
    const std::filesystem::path data = scratch / fmt::format("{}-{}", leg.name, language);
    std::filesystem::remove_all(data);
    app::Options options;
    options.data = data.string();
    options.offline = true;
    options.seed = TOUR_SEED;
    options.now = TOUR_START;
    std::vector<std::string> failures;
    Driver driver(options);
    const auto run = [&](const std::string& command, const std::string& where) {
        const nlohmann::json answer = driver.Run(command);
        if (answer["ok"] == true) return true;
        failures.push_back(fmt::format("{} in {}, {}: {}: {}", leg.name, language, where, command,
                                       answer.value("error", std::string("failed"))));
        return false;
    };
    for (const std::string& command : {START, std::string("tap Language"), "tap Language" + language, SETTLE})
        if (!run(command, "on the way in")) return failures;
    for (const Stop& stop : leg.stops) {
        for (const std::string& command : stop.route)
            if (!run(command, stop.name)) return failures;
        if (stop.open) {
            try {
                stop.open(driver);
            } catch (const std::exception& error) {
                failures.push_back(fmt::format("{} in {}, {}: {}", leg.name, language, stop.name, error.what()));
                return failures;
            }
            driver.Wait(0.8);
        }
        visit(driver, stop);
    }
    return failures;
}

}  // namespace playtest
