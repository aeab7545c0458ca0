// A new player's first hour, by real taps from an empty data folder against the stand-in server: the start menu
// and its settings, the first story, the first level's tutorial, then levels 1 to 11 played as the campaign bot
// plays them, meeting the stories of levels 5 and 10, the tutorials of levels 2, 6, 7 and 8, the rate window after
// level 5 and the first daily task from the win of level 10 on; then a restart on the same folder that finds all of
// it kept. The clock starts on a Thursday, whose task (one blue card) the first win of level 11 completes. With
// THISTLEDOWN_SHOTS set to a folder, a picture of each screen and window met is kept there.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "core/player/social_manager.h"
#include "core/storage/player_prefs_extend.h"
#include "meta/daily/dr_controller.h"
#include "meta/daily/dr_info.h"
#include "meta/stories/story_controller.h"
#include "tools/campaign/campaign.h"

namespace playtest {
namespace {

using nlohmann::json;

/// 2026-12-31 06:00 UTC, a Thursday: the bot's waits for lives leave the day room to move on.
constexpr std::int64_t THURSDAY_MORNING = 1'798'696'800;
constexpr int THURSDAY = 4;
constexpr int LAST_LEVEL = 11;
/// Taps on a story's pages before it counts as one that never ends.
constexpr int MOST_STORY_TAPS = 60;

struct TaskWindow {
    int level = 0;
    bool reward = false;
    bool close = false;
    friend bool operator==(const TaskWindow&, const TaskWindow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TaskWindow& window) {
        return out << "{level " << window.level << (window.reward ? ", reward" : ", go on")
                   << (window.close ? ", close}" : "}");
    }
};

class NewPlayer : public ::testing::Test {
  protected:
    NewPlayer() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-new-player-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.seed = 3;
        options_.now = THURSDAY_MORNING;
        if (const char* kept = std::getenv("THISTLEDOWN_SHOTS")) shots_ = kept;
    }
    ~NewPlayer() override { std::filesystem::remove_all(folder_); }

    static json Run(Driver& driver, const std::string& command) {
        json answer = driver.Run(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    static json Find(Driver& driver, const std::string& name) {
        const json scene = driver.Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == name) return object;
        return nullptr;
    }
    /// Pictures are kept only when a folder for them is given: drawing them takes a while.
    void Shot(Driver& driver, const std::string& name) {
        if (!shots_.empty()) Run(driver, "shot " + (shots_ / (name + ".png")).string());
    }
    /// Taps through the story on show, page by page, as a reader does; false when it does not end.
    static bool ReadStory(Driver& driver) {
        for (int tap = 0; tap < MOST_STORY_TAPS; ++tap) {
            if (Find(driver, "StoryDialogue").is_null()) return true;
            Run(driver, "tap Page");
            Run(driver, "wait 0.6");
        }
        return Find(driver, "StoryDialogue").is_null();
    }

    std::filesystem::path folder_, shots_;
    app::Options options_;
};

TEST_F(NewPlayer, PlaysFromTheStartMenuThroughLevelElevenAndARestartFindsEverythingKept) {
    json before;
    std::string taskRecord;
    {
        campaign::Config config;
        config.options = options_;
        config.to = LAST_LEVEL;
        // What the player meets on the way, by the level the bot is after: each story, tutorial and window as it
        // comes up.
        std::map<int, std::set<int>> storiesAt;
        std::set<int> tutorialsAt;
        std::vector<int> rateAt;
        std::vector<TaskWindow> tasks;
        bool rateShown = false, taskShown = false;
        campaign::Campaign* bot = nullptr;
        std::set<std::string> shotsTaken;
        const auto once = [&](const std::string& name) {
            if (shotsTaken.insert(name).second) Shot(bot->driver(), name);
        };
        config.look = [&](const campaign::Screen& screen, int level) {
            if (screen.Has("StoryDialogue")) {
                storiesAt[level].insert(meta::StoryController::Instance->currentStory);
                once("story-level-" + std::to_string(level));
            }
            if (screen.Has("TutorialDimmer")) {
                tutorialsAt.insert(level);
                once("tutorial-level-" + std::to_string(level));
            }
            const bool rate = screen.Has("RateUsWindow(Clone)");
            if (rate && !rateShown) {
                rateAt.push_back(level);
                once("rate-window");
            }
            rateShown = rate;
            const bool task = screen.Has("DaylyReward(Clone)");
            if (task && !taskShown) {
                const TaskWindow shown{level, screen.Tappable("GetRewardButton", "DaylyReward(Clone)/").has_value(),
                                       screen.Tappable("CloseButton", "DaylyReward(Clone)/").has_value()};
                tasks.push_back(shown);
                once(std::string("daily-task-") + (shown.reward ? "reached" : "open"));
            }
            taskShown = task;
        };
        campaign::Campaign play(config);
        bot = &play;
        Driver& driver = play.driver();

        // The start menu, where the player turns the music off first.
        Run(driver, "wait 3");
        ASSERT_FALSE(Find(driver, "StartGameWindow").is_null());
        Shot(driver, "start-menu");
        for (const char* step :
             {"tap SettingsButton", "wait 0.6", "tap OptionsButton", "wait 0.5", "tap MusicOn", "wait 0.3"})
            Run(driver, step);
        EXPECT_FALSE(Find(driver, "MusicOff").is_null());
        Run(driver, "back");
        Run(driver, "wait 0.6");
        EXPECT_EQ(Run(driver, "player")["musicOn"], 0);

        // Play opens the first story for a new player; level 1 is dealt as it ends.
        Run(driver, "tap PlayButton");
        Run(driver, "wait 1");
        ASSERT_FALSE(Find(driver, "StoryDialogue").is_null());
        EXPECT_EQ(meta::StoryController::Instance->currentStory, 0);
        EXPECT_FALSE(Find(driver, "StoryName")["text"].get<std::string>().empty());
        Shot(driver, "story-0");
        ASSERT_TRUE(ReadStory(driver));
        EXPECT_EQ(Run(driver, "player")["story"], 0);
        Run(driver, "wait 1.5");
        ASSERT_FALSE(Find(driver, "LevelWindow").is_null());
        EXPECT_EQ(Run(driver, "table")["CurrentLevel"], 1);

        // From here on the bot plays, tutorial steps, windows and stories included.
        const json summary = play.Run();
        EXPECT_TRUE(summary["ok"]) << summary.dump(2);

        EXPECT_EQ(storiesAt, (std::map<int, std::set<int>>{{5, {1}}, {10, {2}}}))
            << "the stories of levels 5 and 10 open as those levels are dealt";
        EXPECT_EQ(tutorialsAt, (std::set<int>{1, 2, 6, 7, 8}));
        EXPECT_EQ(rateAt, std::vector<int>{5}) << "the rate window comes after the first win of level 5 only";
        // The task is first offered after the win of level 10; level 11's blue card completes Thursday's, and the
        // window then stands in for the win window, with no close button while the device is online.
        EXPECT_EQ(tasks, (std::vector<TaskWindow>{{11, false, true}, {11, true, false}}));

        // The reward led on to the win window; the player goes on from it.
        Run(driver, "wait 1");
        ASSERT_FALSE(Find(driver, "WinnerLevelWindow(Clone)").is_null());
        const auto next = campaign::Screen(driver.Run("scene")).Tappable("NextButton", "WinnerLevelWindow(Clone)/");
        ASSERT_TRUE(next);
        Run(driver, "tap " + *next);
        Run(driver, "wait 2");
        ASSERT_FALSE(Find(driver, "StartLevelWindow(Clone)").is_null());

        before = Run(driver, "player");
        taskRecord = core::PlayerPrefsExtend::GetString(meta::DRController::keySavingPP);
        const meta::DRInfo task = meta::DRInfoFromJson(taskRecord);
        EXPECT_TRUE(task.isDRCompleat);
        EXPECT_EQ(task.currentDay, "Thursday");
        EXPECT_EQ(before["next_level"], LAST_LEVEL + 1);
        EXPECT_EQ(before["story"], 2);
        EXPECT_EQ(before["tutorialLevel"], 8);
        EXPECT_GT(before["gold"], 0);
        const json log = Run(driver, "log");
        for (const auto& line : log["lines"])
            EXPECT_NE(line["type"], "exception") << line["text"];
    }

    Driver again(options_);
    Run(again, "wait 4");
    ASSERT_FALSE(Find(again, "StartGameWindow").is_null());
    const json after = Run(again, "player");
    for (const char* field : {"stars", "next_level", "gold", "story", "tutorialLevel", "musicOn", "soundOn", "UserId"})
        EXPECT_EQ(after[field], before[field]) << field;
    for (int level = 1; level <= LAST_LEVEL; ++level)
        EXPECT_GT(after["stars"][level - 1], 0) << level;
    EXPECT_EQ(core::PlayerPrefsExtend::GetString(meta::DRController::keySavingPP), taskRecord);

    // The journal holds the three stories read.
    Run(again, "tap StoryJournalButton");
    Run(again, "wait 1");
    ASSERT_FALSE(Find(again, "StoryJournalWindow(Clone)").is_null());
    EXPECT_THAT(Find(again, "CounterStory")["text"].get<std::string>(), ::testing::EndsWith("/3"));
    Shot(again, "restart-journal");
    Run(again, "tap CloseButton");
    Run(again, "wait 1");

    // Play leads a returning player to the locations; today's task is taken, so no task window comes up.
    Run(again, "tap PlayButton");
    Run(again, "wait 1.5");
    ASSERT_FALSE(Find(again, "LocationsPanel").is_null());
    EXPECT_TRUE(Find(again, "DaylyReward(Clone)").is_null());
    EXPECT_EQ(again.app().scene().FindOfType<meta::DRController>()->DAY, THURSDAY);
    Run(again, "tap Location_1");
    Run(again, "wait 1");
    ASSERT_FALSE(Find(again, "MapWindow").is_null());
    EXPECT_EQ(Find(again, "12")["sprite"], "btn_point_next");
    EXPECT_EQ(Find(again, "11")["sprite"], "btn_point_normal");
    Shot(again, "restart-map");
}

}  // namespace
}  // namespace playtest
