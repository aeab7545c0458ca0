#include "tools/playtest/tour.h"

#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "core/windows/add_window.h"
#include "engine/localization/localization_store.h"
#include "flow/windows/exit_level.h"
#include "meta/stories/story_controller.h"
#include "scene/screens/shell_screens.h"
#include "table/level.h"
#include "tools/playtest/table_commands.h"

namespace playtest {
namespace {

/// Fixed, so that two runs of the tour take the same pictures.
constexpr std::uint64_t TOUR_SEED = 7;
constexpr std::int64_t TOUR_START = 1'767'000'000;
constexpr const char* SETTINGS_CONTENT = "tap SettingsWindow(Clone)/Popup/Panel/Content/";

/// Long enough for a window to have flown in, and a screen to have settled.
const std::string SETTLE = "wait 0.8";
const std::string START = "wait 3";
/// Every window over the table has a blocker under its popup.
constexpr const char* WINDOW_ABOVE_TABLE = "Blocker";

void OpenTemplate(Driver& driver, const engine::Template& window) {
    if (!core::AddWindow(driver.app().scene(), window, false)) throw std::runtime_error("the window did not open");
    driver.Wait(0.8);
}

Step Open(std::function<engine::Template(Driver&)> window) {
    return Step([window = std::move(window)](Driver& driver) { OpenTemplate(driver, window(driver)); });
}

core::SocialManager& Player() {
    if (!core::SocialManager::Instance) throw std::runtime_error("no player-state store");
    return *core::SocialManager::Instance;
}

/// Taps through the story's pages, each first typed out in full, until the dialogue has gone.
const Step READ_STORY([](Driver& driver) {
    constexpr int MOST_TAPS = 40;
    for (int tap = 0; tap < MOST_TAPS && driver.app().scene().Find("StoryDialogue"); ++tap) {
        if (driver.Run("tap Page")["ok"] != true) throw std::runtime_error("the story's page takes no tap");
        driver.Wait(0.5);
    }
    if (driver.app().scene().Find("StoryDialogue")) throw std::runtime_error("the story does not end");
});

bool SpeaksStories() {
    const auto* stories = meta::StoryController::Instance;
    if (!stories) return false;
    const auto& languages = stories->storyTranslatedLanguages;
    return std::find(languages.begin(), languages.end(), engine::LocalizationStore::Instance().CurrentLanguage()) !=
           languages.end();
}

/// A player who has won level 1, and read the first story where the language has stories, whom Play takes to the
/// ten places.
const Step WON_FIRST_LEVEL([](Driver&) {
    constexpr int STARS = 3;
    Player().stars[0] = STARS;
    if (SpeaksStories()) Player().story = 0;
});

std::vector<Stop> MenuStops() {
    return {
        {"start_menu", {}},
        {"settings_drawer", {"tap SettingsButton", SETTLE}},
        {"settings", {"tap OptionsButton", SETTLE}},
        {"help", {std::string(SETTINGS_CONTENT) + "HelpButton", SETTLE}},
        {"help_obstacles", {"tap HelpNextButton", "wait 0.2"}},
        {"help_extras", {"tap HelpNextButton", "wait 0.2"}},
        {"credits", {"back", SETTLE, std::string(SETTINGS_CONTENT) + "CreditsButton", SETTLE}},
        // The rate window follows a won level 5; the cross-promotion window stands in for what comes after it.
        {"rate", {"back", SETTLE, "back", SETTLE, Open([](Driver& driver) {
                      const core::Settings& settings = driver.app().settings();
                      return scene::RateWindow(settings, scene::PlayTogetherWindow(settings));
                  })}},
        {"play_together", {"back", SETTLE}},
        {"services_message", {"back", SETTLE, Step([](Driver&) { Player().ServicesMessage("error_buy"); }), SETTLE}},
        {"social_login", {"wait 3", "reachable on", "tap LogInButton", SETTLE}},
        {"sign_in", {"tap SocialLogInButton", SETTLE}},
    };
}

/// A new player: the first story, then level 1 with its tutorial.
std::vector<Stop> FirstGameStops() {
    return {
        {"story", {"tap PlayButton", "wait 2", "tap Page", SETTLE}, true},
        {"tutorial_step",
         {Step([](Driver& driver) {
              if (!SpeaksStories()) driver.Run("tap PlayButton");
          }),
          READ_STORY, "wait 2"}},
        {"tutorial_card", {"tap TutorialDimmer", "wait 1"}},
        {"table", {"card 5", "wait 1.5", "card 6", "wait 1.5"}},
        {"exit", {"back", SETTLE}},
    };
}

std::vector<Stop> MapStops() {
    return {
        {"locations", {WON_FIRST_LEVEL, "reachable on", "wait 1", "tap PlayButton", "wait 2"}},
        {"map", {"tap Location_1", "wait 2"}},
        {"leaderboard", {"tap LeaderboardButtonMap", "wait 1"}},
        {"locations_from_map", {"tap LeaderboardButtonMap", "wait 1", "tap BackButton", "wait 1"}},
        {"daily_bonus", {"tap DailyBonusButton", SETTLE}},
        {"journal", {"back", SETTLE, "tap JournalButton", SETTLE}, true},
        {"play_together_places",
         {Step([](Driver& driver) {
              // The journal closes by its button, the daily task's window by the back key.
              driver.Run(driver.app().scene().Find("StoryJournalWindow(Clone)") ? "tap CloseButton" : "back");
          }),
          SETTLE, "tap PlayTogetherButton", SETTLE}},
        {"wheel", {"back", SETTLE, "tap WheelButton", "wait 1.5"}},
        {"wheel_spinning", {"tap SpinButton", "wait 3"}},
        {"wheel_reward", {"tap StopButton", "wait 25"}},
        {"locations_again", {"tap OkButton", SETTLE}},
    };
}

bool TableTakesTaps(Driver& driver) {
    const nlohmann::json table = driver.Run("table");
    return table["ok"] == true && table["shown"] == true && !driver.app().scene().Find(WINDOW_ABOVE_TABLE);
}

/// Plays the dealt level as a patient player would: any grid card that fits, else the stock's next card, until
/// something comes up over the table.
const Step PLAY_OUT([](Driver& driver) {
    constexpr int MOST_MOVES = 120;
    constexpr double MOVE_SECONDS = 0.7;
    for (int move = 0; move < MOST_MOVES && TableTakesTaps(driver); ++move) {
        bool played = false;
        const nlohmann::json before = driver.Run("table");
        const std::size_t cards = before["cards"].size();
        for (std::size_t i = 0; !played && i < cards; ++i) {
            const auto& card = before["cards"][i];
            if (!card["isCardOnField"].get<bool>() || !card["enabled"].get<bool>()) continue;
            if (driver.Run(fmt::format("card {}", i))["ok"] != true) continue;
            driver.Wait(MOVE_SECONDS);
            played = driver.Run("table")["currentCard"] != before["currentCard"];
        }
        if (played) continue;
        if (before["countPackCard"].get<int>() <= 0) break;
        driver.Run(fmt::format("card {}", before["currentPackCard"].get<int>()));
        driver.Wait(MOVE_SECONDS);
    }
});

std::vector<Stop> LevelStops() {
    return {
        {"level", {"level 1", START}},
    };
}

/// Level 2 from the map's step: its start window, a win and what follows it.
std::vector<Stop> WinStops() {
    return {
        {"level_start",
         {WON_FIRST_LEVEL, "reachable on", "wait 1", "tap PlayButton", "wait 2", "tap Location_1", "wait 2", "tap 2",
          SETTLE}},
        {"magic_help", {"tap MagicHelpButton", SETTLE}},
        {"level_2", {"back", SETTLE, "tap UI Root/StartLevelWindow(Clone)/Popup/Panel/Content/PlayButton", "wait 2"}},
        {"score_count", {PLAY_OUT, "wait 1.5"}},
        {"win", {"wait 8"}},
    };
}

/// A returning player from level 11 on is offered the day's task on Play.
constexpr int RETURNING_LEVEL = 20;

std::vector<Stop> DailyTaskStops() {
    return {
        {"daily_task",
         {WON_FIRST_LEVEL, Step([](Driver&) { Player().SaveNextLevel(RETURNING_LEVEL); }), "tap PlayButton",
          "wait 1.5"}},
    };
}

const Step SPEND_A_LIFE([](Driver& driver) {
    Player().LifeData(-1);
    Player().LifeButtonRefresh();
    driver.Wait(0.2);
});

/// The shop's tabs from the ten places, the payments and video stand-ins, and the life window.
std::vector<Stop> ShopStops() {
    return {
        {"shop_gold",
         {WON_FIRST_LEVEL, "reachable on", "wait 1", "tap PlayButton", "wait 2", "tap ShopButton", SETTLE}},
        {"shop_sets", {"tap MagicTab", "wait 0.5"}},
        {"payments", {"tap GoldTab", "wait 0.5", "tap BuyButton1", SETTLE}},
        {"video", {"tap CancelButton", SETTLE, "tap BuyButton6", SETTLE}},
        // The lives button opens its window only while a life is coming back.
        {"life",
         {"tap SkipButton", "wait 2", "tap CloseButton", SETTLE, SPEND_A_LIFE, "tap LocationsLifeButton", SETTLE}},
    };
}

/// A level whose stock runs out: the continue offer, then the lose window.
std::vector<Stop> LoseStops() {
    return {
        {"booster", {"reachable on", "level 3", START, "tap CardsBooster", "wait 1"}},
        // Running out of moves takes a level laid for it: the continue offer opens from the level's template.
        {"continue", {Step([](Driver& driver) {
             const table::Level* level = LevelScreen(driver.app().scene());
             if (!level) throw std::runtime_error("no level screen");
             // As the level opens it: the offers are chosen before the window's first frame lays them out, here
             // the longest choice.
             engine::Object* window = core::AddWindow(driver.app().scene(), level->wndContinue, false);
             auto* offers = window ? window->GetInChildren<flow::ExitLevel>(true) : nullptr;
             if (!offers) throw std::runtime_error("the continue window did not open");
             offers->PackSet(false, false);
             driver.Wait(0.8);
         })}},
        {"lose", {"tap UI Root/ContinueLevelWindow(Clone)/Popup/Panel/Content/GiveUpButton", "wait 3"}},
    };
}

}  // namespace

const std::vector<std::string>& TourLanguages() {
    static const std::vector<std::string> languages = {"English", "Russian", "German"};
    return languages;
}

std::vector<Leg> Tour() {
    return {{"menus", MenuStops()}, {"first_game", FirstGameStops()},
            {"map", MapStops()},    {"level", LevelStops()},
            {"win", WinStops()},    {"lose", LoseStops()},
            {"shop", ShopStops()},  {"daily_task", DailyTaskStops()}};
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
    const auto take = [&](const Step& step, const std::string& where) {
        try {
            if (step.act) {
                step.act(driver);
                return true;
            }
            const nlohmann::json answer = driver.Run(step.command);
            if (answer["ok"] == true) return true;
            failures.push_back(fmt::format("{} in {}, {}: {}: {}", leg.name, language, where, step.command,
                                           answer.value("error", std::string("failed"))));
        } catch (const std::exception& error) {
            failures.push_back(fmt::format("{} in {}, {}: {}", leg.name, language, where, error.what()));
        }
        return false;
    };
    for (const Step& step : std::vector<Step>{START, "tap Language", "tap Language" + language, SETTLE})
        if (!take(step, "on the way in")) return failures;
    for (const Stop& stop : leg.stops) {
        if (stop.needsStories && !SpeaksStories()) continue;
        for (const Step& step : stop.route)
            if (!take(step, stop.name)) return failures;
        visit(driver, stop);
    }
    return failures;
}

}  // namespace playtest
