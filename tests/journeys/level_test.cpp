// A hand-made level dealt through the driver and played by real taps: won, lost out of moves, lost on a goal and
// given up, each with its score, lives and failure count. With THISTLEDOWN_SHOTS set to a folder, pictures of the
// table are kept there for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/game/game_manager.h"
#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "table/level.h"
#include "table/message_activate.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

/// Level 1: the 3 on the grid hides the only fairy and fits the 2 on the pile; the 9 stays on the grid.
/// Level 2: the 5 on the grid fits neither the 3 on the pile nor the 9 of the stock.
/// Level 3: as level 1, but a streak of three is asked for, which one card cannot make.
constexpr const char* LEVELS = R"({"surprises":[],"levels":[
{"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":1,"row":3,"column":5,"under":2,"layer":1},{"card":20,"row":3,"column":11},
 {"card":0,"status":3},{"card":3,"status":1}]},
{"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"cards":[
 {"card":3,"row":3,"column":9,"under":3},{"card":1,"status":3},{"card":20,"status":1}]},
{"progress1Star":500,"progress2Star":1000,"progress3Star":2000,"combo":3,"cards":[
 {"card":1,"row":3,"column":5,"under":4},{"card":20,"row":3,"column":11},
 {"card":0,"status":3},{"card":3,"status":1}]}
]})";

class LevelJourney : public ::testing::Test {
  protected:
    LevelJourney() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-level-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "levels");
        std::ofstream(folder_ / "levels" / "01.json") << LEVELS;
        options_.data = (folder_ / "data").string();
        options_.levels = (folder_ / "levels").string();
        options_.offline = true;
        options_.seed = 7;
        const char* kept = std::getenv("THISTLEDOWN_SHOTS");
        shots_ = kept ? std::filesystem::path(kept) : folder_;
        driver_ = std::make_unique<Driver>(options_);
        // Past the loading window.
        Run("wait 3");
    }
    ~LevelJourney() override {
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }

    json Run(const std::string& command) {
        json answer = driver_->Run(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    json Table() { return Run("table"); }
    int Lives() { return Run("player")["life"]; }
    int Failures() const { return core::GameManager::Instance()->numberFailedAttempts(); }
    void Shot(const std::string& name) { Run("shot " + (shots_ / (name + ".png")).string()); }
    void Deal(int level) {
        Run("level " + std::to_string(level));
        Run("wait 1");
    }
    /// Level 1 opens the tutorial; its first step closes by a tap on the dimmer, and this level has no card for
    /// the next one.
    void CloseTutorial() {
        if (driver_->app().scene().Find("TutorialDimmer")) Run("tap TutorialDimmer");
        Run("wait 1");
    }
    void GiveUp() {
        Run("back");
        Run("wait 0.5");
        Run("tap GiveUpButton");
        // The window's closing slide, then the life.
        Run("wait 2");
    }

    std::filesystem::path folder_, shots_;
    app::Options options_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(LevelJourney, FreeingTheLastFairyWinsWithTheEndBonusAndNoLifeSpent) {
    Deal(1);
    Shot("level-dealt");
    EXPECT_TRUE(Table()["cards"][0]["enabled"]);
    Run("card 0");
    Run("wait 1");
    const json table = Table();
    // 1000 for the fairy and 300 for the 9 left on the grid; the score count then adds 300 for the stock card left.
    EXPECT_EQ(table["Score"], 1600);
    EXPECT_EQ(table["winnerFlag"], true);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Failures(), 0);
    Shot("level-won");
}

TEST_F(LevelJourney, RunningOutOfMovesOffersAContinueAndGivingUpThenSpendsALife) {
    Deal(2);
    Run("card 2");
    Run("wait 1");
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(Table()["attempt"], 1);
    Shot("level-out-of-moves");
    Run("wait 3");
    GiveUp();
    EXPECT_EQ(Table()["Score"], 0);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Failures(), 1);
}

TEST_F(LevelJourney, FreeingTheLastFairyWithAGoalUnmetLosesAtOnce) {
    Deal(3);
    Run("card 0");
    Run("wait 2");
    EXPECT_EQ(Table()["Score"], 1000);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Failures(), 1);
    // Leaving now, by the back key on the lose window, spends nothing more.
    Run("back");
    Run("wait 1");
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LevelJourney, GivingUpThroughTheExitWindowSpendsALifeButCountsNoFailure) {
    Deal(1);
    CloseTutorial();
    // The screen's own back button does what the back key does.
    Run("tap BackButton");
    Run("wait 0.5");
    Shot("level-exit-window");
    // Playing on closes the window and changes nothing.
    Run("tap PlayOnButton");
    Run("wait 1");
    EXPECT_EQ(Lives(), 5);
    GiveUp();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(LevelJourney, EveryTextOfTheScreenItsExitWindowAndItsBubbleFitsItsBoxInEachLanguage) {
    engine::Scene& scene = driver_->app().scene();
    for (const char* language : {"English", "Russian", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(language));
        Deal(1);
        CloseTutorial();
        if (auto* bubble = table::MessageActivate::OfScene(scene))
            bubble->ShowMessage(table::MessageActivate::Message::BlueCardCombo);
        Run("back");
        Run("wait 0.5");
        Shot(std::string("level-texts-") + language);
        for (const char* root : {"LevelWindow", "ExitWindow(Clone)"})
            for (const engine::Label* label : scene.Find(root)->GetAllInChildren<engine::Label>(true)) {
                SCOPED_TRACE(label->object().name() + ": " + label->ShownText());
                EXPECT_TRUE(label->key.empty() || label->ShownText() != label->key) << "a raw term";
                EXPECT_EQ(label->ShownText().find("Store/"), std::string::npos) << "a raw term";
                EXPECT_TRUE(label->maxWidth == 0 || label->Layout().Width() <= label->maxWidth);
                EXPECT_TRUE(label->maxHeight == 0 || label->Layout().Height() <= label->maxHeight);
            }
        Run("tap PlayOnButton");
        Run("wait 0.6");
    }
}

TEST_F(LevelJourney, EachPlaceShowsItsOwnBackgroundFromDawnToNightTenLevelsToEachLight) {
    Deal(1);
    const table::Level* level = driver_->app().scene().FindOfType<table::Level>();
    ASSERT_NE(level, nullptr);
    const struct {
        int level;
        const char* background;
    } cases[] = {{1, "level_shore_1"},    {10, "level_shore_1"},    {11, "level_shore_2"},  {50, "level_shore_5"},
                 {51, "level_meadow_1"},  {150, "level_orchard_5"}, {201, "level_marsh_1"}, {333, "level_lavender_4"},
                 {449, "level_hollow_5"}, {500, "level_clouds_5"}};
    const auto& backgrounds = level->fonesArray.fones;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto tens = static_cast<std::size_t>((c.level - 1) / 10);
        ASSERT_LT(tens, backgrounds.size());
        EXPECT_EQ(backgrounds[tens], c.background);
    }
    for (const std::string& background : backgrounds) {
        SCOPED_TRACE(background);
        const auto picture = driver_->assets().Sprite(background);
        ASSERT_TRUE(picture) << "no such picture";
        EXPECT_EQ(picture->size.x, 1152);
        EXPECT_EQ(picture->size.y, 2048);
    }
}

TEST(LevelFiles, AFaultyLevelStopsTheGameBeforeItStartsAndNamesTheFileTheLevelAndTheCard) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("thistledown-bad-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "levels");
    // The second card lies on row 12, below the grid.
    std::ofstream(folder / "levels" / "01.json") << R"({"levels":[{"progress1Star":1,"progress2Star":2,
        "progress3Star":3,"cards":[{"card":1,"row":3,"column":5,"under":2},{"card":2,"row":12,"column":5},
        {"card":0,"status":3},{"card":3,"status":1}]}]})";
    app::Options options;
    options.data = (folder / "data").string();
    options.levels = (folder / "levels").string();
    options.offline = true;
    try {
        Driver driver(options);
        ADD_FAILURE() << "the game started";
    } catch (const std::exception& fault) {
        const std::string what = fault.what();
        EXPECT_NE(what.find("01.json"), std::string::npos) << what;
        EXPECT_NE(what.find("level 1"), std::string::npos) << what;
        EXPECT_NE(what.find("cards[1]"), std::string::npos) << what;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest
