// Every way out of the win window and the lose window, by real taps on the game's own screens: Next by the level
// won (the rate window first on level 5, the daily task after 10, the start window after 49, the new place after a
// location's last level or the places when it was a replay, the places after the last level of all), close and the
// back key to the map, again and retry dealing the level anew, and with no life left the life window instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

/// Every card but the pile a joker, so that the card over the fairy fits whatever the shuffle; two stock cards wait.
/// Three stars are out of reach, so the win window offers again.
constexpr const char* WON_LEVEL = R"({"progress1Star":500,"progress2Star":1000,"progress3Star":1000000,"cards":[
 {"card":26,"row":3,"column":5,"under":2,"layer":1},{"card":0,"status":3},{"card":26,"status":1},{"card":26,"status":1}]})";
/// The 5 on the grid fits neither the 3 on the pile nor the 9 of the stock: the moves run out at once.
constexpr const char* STUCK_LEVEL = R"({"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":3,"row":3,"column":9,"under":3},{"card":1,"status":3},{"card":20,"status":1}]})";
constexpr int STUCK = 3;
/// A win of this level asks for a rating before the win window.
constexpr int RATE_LEVEL = 5;
constexpr int FILES = 10;
constexpr int LEVELS_PER_FILE = 50;
constexpr int LAST_LEVEL = FILES * LEVELS_PER_FILE;
constexpr int FULL_LIVES = 5;
constexpr const char* WIN_WINDOW = "WinnerLevelWindow(Clone)";
constexpr const char* WIN_CLOSE = "UI Root/WinnerLevelWindow(Clone)/Popup/Panel/CloseButton";
constexpr const char* LOSE_WINDOW = "LoseLevelWindow(Clone)";
constexpr const char* LOSE_CLOSE = "UI Root/LoseLevelWindow(Clone)/Popup/Panel/CloseButton";
constexpr const char* GIVE_UP = "UI Root/ContinueLevelWindow(Clone)/Popup/Panel/Content/GiveUpButton";
constexpr const char* LIFE_CLOSE = "UI Root/BuyLifeWindow(Clone)/Popup/Panel/CloseButton";
/// The windows that a route may leave open; each case names the one it expects, the others must be shut.
constexpr std::array<const char*, 8> WINDOWS{
    "WinnerLevelWindow(Clone)", "LoseLevelWindow(Clone)", "StartLevelWindow(Clone)", "NewPackOpen(Clone)",
    "DaylyReward(Clone)",       "BuyLifeWindow(Clone)",   "RateUsWindow(Clone)",     "ContinueLevelWindow(Clone)"};
/// The screens under the windows; exactly one is shown.
constexpr std::array<const char*, 3> SCREENS{"LevelWindow", "MapWindow", "LocationsPanel"};

class LevelRoutes : public ::testing::Test {
  protected:
    LevelRoutes() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-routes-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "levels");
        for (int file = 1; file <= FILES; ++file) {
            std::string levels = R"({"surprises":[],"levels":[)";
            for (int i = 0; i < LEVELS_PER_FILE; ++i) {
                const int number = (file - 1) * LEVELS_PER_FILE + i + 1;
                levels += std::string(i ? "," : "") + (number == STUCK ? STUCK_LEVEL : WON_LEVEL);
            }
            std::ofstream(folder_ / "levels" / fmt::format("{:02}.json", file)) << levels << "]}";
        }
        options_.levels = (folder_ / "levels").string();
        options_.offline = true;
        options_.seed = 7;
    }
    ~LevelRoutes() override {
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// A fresh game with its own data: levels 1 to `starred` won with two stars, the place `location` chosen.
    void Start(const std::string& name, int starred, int location) {
        // One game at a time: the one going would reset the single instances of the one coming.
        driver_.reset();
        options_.data = (folder_ / name).string();
        driver_ = std::make_unique<Driver>(options_);
        Run("wait 3");
        core::SocialManager& store = *core::SocialManager::Instance;
        // Every fifth level opens a story unless it has been read.
        store.story = LAST_LEVEL;
        for (int level = 1; level <= starred; ++level)
            store.SaveLevelResult(level, 2, 1000);
        store.SaveLocation(location);
    }
    json Run(const std::string& command) {
        json answer = driver_->Run(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    bool Shown(std::string_view name) { return driver_->app().scene().Find(name) != nullptr; }
    /// The open windows and the screen beneath them, as "MapWindow + StartLevelWindow(Clone)".
    std::string OnScreen() {
        std::string shown;
        for (const char* screen : SCREENS)
            if (Shown(screen)) shown += std::string(shown.empty() ? "" : " / ") + screen;
        for (const char* window : WINDOWS)
            if (Shown(window)) shown += std::string(" + ") + window;
        return shown;
    }
    /// Frees the fairy and lets the score count run to the window after it.
    void Win(int level) {
        Run("level " + std::to_string(level));
        Run("wait 1.5");
        Run("card 0");
        Run("wait 1.2");
        ASSERT_TRUE(Shown("EndLevelWindow(Clone)"));
        Run("tap SkipArea");
        Run("wait 2.5");
    }
    /// Draws the stock card, gives up from the continue window and waits for the lose window; `beforeGivingUp`
    /// runs while the continue window is open.
    void Lose(const std::function<void()>& beforeGivingUp = {}) {
        Run("level " + std::to_string(STUCK));
        Run("wait 1.5");
        Run("card 2");
        Run("wait 5");
        ASSERT_TRUE(Shown("ContinueLevelWindow(Clone)"));
        if (beforeGivingUp) beforeGivingUp();
        Run("tap " + std::string(GIVE_UP));
        Run("wait 3");
        ASSERT_TRUE(Shown(LOSE_WINDOW));
    }
    void Taps(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            Run(command);
            Run("wait 1.5");
        }
    }

    std::filesystem::path folder_;
    app::Options options_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(LevelRoutes, EveryWayOutOfTheWinWindowLeadsWhereTheLevelWonSays) {
    const struct {
        const char* route;
        int won;
        /// Levels 1 to this have stars before the win: the won level is a replay when it is among them.
        int starred;
        int location;
        std::vector<std::string> taps;
        /// What is on screen afterwards, as OnScreen says it.
        const char* shown;
        /// The level screen's level afterwards, counted from 1; 0 to leave it unchecked.
        int current;
        /// The player's place afterwards; 0 to leave it unchecked.
        int locationAfter;
    } routes[] = {
        // clang-format off
        {"level 5 asks for a rating, then Next opens level 6", RATE_LEVEL, 4, 1,
         {"tap NextButton"}, "MapWindow + StartLevelWindow(Clone)", 6, 1},
        {"level 10 leads to the day's task", 10, 9, 1,
         {"tap NextButton"}, "LevelWindow + DaylyReward(Clone)", 11, 0},
        {"level 49 opens the start window of 50", 49, 48, 1,
         {"tap NextButton"}, "MapWindow + StartLevelWindow(Clone)", 50, 1},
        {"level 50 won at last opens the new place", 50, 49, 1,
         {"tap NextButton"}, "LevelWindow + NewPackOpen(Clone)", 51, 1},
        {"the new place's Next opens the start window of 51", 50, 49, 1,
         {"tap NextButton", "tap NextButton"}, "MapWindow + StartLevelWindow(Clone)", 51, 2},
        {"the new place's close leads to its map", 50, 49, 1,
         {"tap NextButton", "tap UI Root/NewPackOpen(Clone)/Popup/Panel/CloseButton"}, "MapWindow", 0, 2},
        {"level 50 replayed before 51 is won leads to the places", 50, 50, 1,
         {"tap NextButton"}, "LocationsPanel", 0, 1},
        {"level 50 replayed with 51 won opens the new place again", 50, 51, 1,
         {"tap NextButton"}, "LevelWindow + NewPackOpen(Clone)", 51, 1},
        {"the last level leads to the places", LAST_LEVEL, LAST_LEVEL - 1, 10,
         {"tap NextButton"}, "LocationsPanel", 0, 10},
        {"close leads to the map", 13, 12, 1,
         {std::string("tap ") + WIN_CLOSE}, "MapWindow", 0, 1},
        {"the back key leads to the map", 14, 13, 1,
         {"back"}, "MapWindow", 0, 1},
        // clang-format on
    };
    int run = 0;
    for (const auto& c : routes) {
        SCOPED_TRACE(c.route);
        Start("win-" + std::to_string(++run), c.starred, c.location);
        Win(c.won);
        if (c.won == RATE_LEVEL) {
            EXPECT_EQ(OnScreen(), "LevelWindow + RateUsWindow(Clone)") << "the rating comes before the win window";
            Taps({"tap LaterButton"});
        }
        ASSERT_EQ(OnScreen(), std::string("LevelWindow + ") + WIN_WINDOW);
        const json player = Run("player");
        Taps(c.taps);
        EXPECT_EQ(OnScreen(), c.shown);
        if (c.current) {
            EXPECT_EQ(Run("table")["CurLevel"], c.current - 1);
        }
        if (c.locationAfter) {
            EXPECT_EQ(Run("player")["location"], c.locationAfter);
        }
        // Whatever the way out, the win stays kept, and no life goes.
        const json after = Run("player");
        EXPECT_EQ(after["stars"][c.won - 1], 2);
        EXPECT_EQ(after["points"][c.won - 1], player["points"][c.won - 1]);
        EXPECT_GE(after["points"][c.won - 1], 1000);
        EXPECT_EQ(after["life"], FULL_LIVES);
    }
}

TEST_F(LevelRoutes, AgainDealsTheWonLevelAnewWithTheStockFullAndTheScoreAtNought) {
    Start("again", 13, 1);
    Win(14);
    ASSERT_TRUE(Shown(WIN_WINDOW));
    Run("tap AgainButton");
    Run("wait 1.5");
    const json table = Run("table");
    EXPECT_EQ(table["Score"], 0);
    EXPECT_EQ(table["countPackCard"], 2);
    // Won again: the same level, counted and offered again.
    Run("card 0");
    Run("wait 1.2");
    Run("tap SkipArea");
    Run("wait 2.5");
    EXPECT_EQ(OnScreen(), std::string("LevelWindow + ") + WIN_WINDOW);
    EXPECT_EQ(Run("table")["CurLevel"], 13);
}

TEST_F(LevelRoutes, EveryWayOutOfTheLoseWindowButRetryLeadsToTheMapAndRetryWithoutALifeOffersLives) {
    const struct {
        const char* route;
        /// Lives before the level; losing spends one.
        int lives;
        std::vector<std::string> taps;
        const char* shown;
    } routes[] = {
        {"close leads to the map", FULL_LIVES, {std::string("tap ") + LOSE_CLOSE}, "MapWindow"},
        {"the back key leads to the map", FULL_LIVES, {"back"}, "MapWindow"},
        {"retry with the last life spent offers lives", 1, {"tap AgainButton"}, "LevelWindow + BuyLifeWindow(Clone)"},
        {"leaving the life window leads to the map",
         1,
         {"tap AgainButton", std::string("tap ") + LIFE_CLOSE},
         "MapWindow"},
        {"the life window's back key leads to the map", 1, {"tap AgainButton", "back"}, "MapWindow"},
    };
    int run = 0;
    for (const auto& c : routes) {
        SCOPED_TRACE(c.route);
        Start("lose-" + std::to_string(++run), 2, 1);
        core::SocialManager::Instance->life = c.lives;
        Lose();
        EXPECT_EQ(Run("player")["life"], c.lives - 1);
        Taps(c.taps);
        EXPECT_EQ(OnScreen(), c.shown);
        EXPECT_EQ(Run("player")["life"], c.lives - 1) << "one life for the lost attempt, none for the way out";
    }
}

TEST_F(LevelRoutes, AgainWithNoLifeLeftOffersLivesAsRetryDoes) {
    Start("again-no-life", 13, 1);
    core::SocialManager::Instance->life = 0;
    Win(14);
    ASSERT_TRUE(Shown(WIN_WINDOW));
    Run("tap AgainButton");
    Run("wait 1.5");
    EXPECT_EQ(OnScreen(), "LevelWindow + BuyLifeWindow(Clone)");
    EXPECT_EQ(Run("player")["stars"][13], 2) << "the win stays kept";
}

TEST_F(LevelRoutes, TheLoseWindowsPromotionSellsItsItemByItsOwnButtonAndTheServerCreditsIt) {
    options_.offline = false;
    Start("promotion", 2, 1);
    // A fifth off the first gold pack: one item promoted, whose price the window shows beside its buy button.
    Lose([] {
        core::ActionData& promotion = core::SocialManager::Instance->ActionData["0"];
        promotion.Code = "104";
        promotion.Koefs[0] = 0.8f;
    });
    const int gold = Run("player")["gold"];
    ASSERT_TRUE(Shown("ActionPanel"));
    EXPECT_FALSE(driver_->app().scene().Find("MoneyNumberStartWnd")->Get<engine::Label>()->text.empty());
    Run("tap ActionBuyStartWnd");
    Run("wait 1");
    Run("tap PayButton");
    Run("wait 2");
    const int bought = Run("player")["gold"];
    EXPECT_GT(bought, gold);
    EXPECT_TRUE(Shown(LOSE_WINDOW)) << "retry and close are still to choose";
    driver_.reset();
    driver_ = std::make_unique<Driver>(options_);
    Run("wait 3");
    EXPECT_EQ(Run("player")["gold"], bought) << "the server's balance";
}

}  // namespace
}  // namespace playtest
