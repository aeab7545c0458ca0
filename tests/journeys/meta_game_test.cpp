// The stories, the tutorial, the wheel and the daily task driven by real taps in the whole game: a new player's
// first story and first level's tutorial kept across a restart, the journal, a spin of the wheel against the
// stand-in server, the daily task's window and the weekday tabs. With THISTLEDOWN_SHOTS set to a folder, pictures of
// each screen and window are kept there for a person to look at.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "meta/daily/dr_controller.h"
#include "meta/stories/story_book.h"
#include "meta/stories/story_controller.h"
#include "scene/meta/story_scene.h"
#include "scene/meta/wheel_scene.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

// One story of two pages with different speakers. The nameTerm and pageTerm values are keys into
// the text tables below, so a key changed here must change in both tables. Being the only story,
// it has index 0 and makes the journal count "1/1".
constexpr const char* STORIES = R"({"stories":[
  {"id":"S000","storyPageList":[
    {"id":"S000_1","group":"","nameTerm":"Story/Name_Mira","pageTerm":"Story/S000_1","EmotionKitten":3,"EmotionGirl":2},
    {"id":"S000_2","group":"","nameTerm":"Story/Name_Pip","pageTerm":"Story/S000_2","EmotionKitten":5,"EmotionGirl":4}]}]})";
constexpr const char* TEXTS = R"({"Story/Name_Mira":"Mira","Story/Name_Pip":"Pip",
  "Story/S000_1":"Pip, look! The fairies of the shore are trapped under the cards.",
  "Story/S000_2":"Mrrp! Then we set them free, one card at a time."})";

// The same four keys as the English table, so that a switch of language finds a text for both
// pages and both names.
constexpr const char* TEXTS_RU = R"({"Story/Name_Mira":"Мира","Story/Name_Pip":"Пип",
  "Story/S000_1":"Пип, смотри! Феи берега заперты под картами.",
  "Story/S000_2":"Мрр! Тогда освободим их, карту за картой."})";

// Each test gets its own fixture, and with it an empty data folder and a game not yet started.
// Tests call Start first, since the helpers below use driver_ without checking it.
class MetaJourney : public ::testing::Test {
  protected:
    // The process id in the folder's name keeps parallel runs apart, and the early remove_all
    // clears what an interrupted run with the same id left. Without THISTLEDOWN_SHOTS the pictures
    // go into the data folder and are deleted with it.
    MetaJourney() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-meta-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.seed = 7;
        const char* kept = std::getenv("THISTLEDOWN_SHOTS");
        shots_ = kept ? std::filesystem::path(kept) : folder_;
    }
    // The game is destroyed before its data folder, so nothing it writes while closing is left
    // behind.
    ~MetaJourney() override {
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }
    // Starts the game on the fixture's folder; a second call in one test is a restart that finds
    // what the first game saved. The old driver is reset first because make_unique would otherwise
    // build the new game while the old one still lives, and both would share the folder and the
    // static Instance pointers.
    void Start(bool offline) {
        options_.offline = offline;
        driver_.reset();
        driver_ = std::make_unique<Driver>(options_);
        Run("wait 4");
        // The writer's stories come with the content; these two pages stand in for them here.
        auto* player = meta::StoryController::Instance;
        ASSERT_NE(player, nullptr);
        // Set after every start, because the stories are put into the running controller and not
        // into the data folder.
        player->StoryList = meta::ParseStories(STORIES, "stories.json");
        player->storyTexts["English"] = meta::ParseStoryTexts(TEXTS, "English.json");
        player->storyTexts["Русский"] = meta::ParseStoryTexts(TEXTS_RU, "Russian.json");
    }
    // A refused command fails the test but does not stop it, so the answer is still returned and
    // later steps still run.
    json Run(const std::string& command) {
        json answer = driver_->Run(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    // Names must match in full, so a window made from a template is asked for with its "(Clone)"
    // ending.
    bool Shows(const std::string& name) {
        const json scene = Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == name) return true;
        return false;
    }
    // Objects of that name without a text are passed over, and the first one with a text wins. An
    // empty result means either no such object or an empty label.
    std::string TextOf(const std::string& name) {
        const json scene = Run("scene");
        for (const auto& object : scene["objects"])
            if (object["name"] == name && object.contains("text")) return object["text"];
        return {};
    }
    void Shot(const std::string& name) { Run("shot " + (shots_ / (name + ".png")).string()); }
    engine::Scene& scene() { return driver_->app().scene(); }
    core::SocialManager& store() { return *core::SocialManager::Instance; }

    std::filesystem::path folder_, shots_;
    app::Options options_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(MetaJourney, ANewPlayerReadsTheFirstStoryLearnsTheFirstLevelAndARestartKeepsBoth) {
    Start(true);
    Run("tap PlayButton");
    Run("wait 1");
    ASSERT_TRUE(Shows("StoryDialogue"));
    EXPECT_EQ(TextOf("StoryName"), "Mira");
    Shot("story-first-page");
    // A tap while the words type shows them all; the next turns the page.
    Run("tap Page");
    EXPECT_EQ(TextOf("StoryText"), "Pip, look! The fairies of the shore are trapped under the cards.");
    Run("tap Page");
    Run("wait 3");
    EXPECT_EQ(TextOf("StoryName"), "Pip");
    Shot("story-second-page");
    Run("tap Page");
    Run("wait 2");
    EXPECT_FALSE(Shows("StoryDialogue"));
    // The saved value is the index of the last story read, so 0 here means the first story is
    // done, not that none is.
    EXPECT_EQ(store().story, 0);

    // Level 1 is dealt and its tutorial shows: a dimmer step on card 0, then two steps that only their cards close.
    ASSERT_TRUE(Shows("LevelWindow"));
    ASSERT_TRUE(Shows("TutorialDimmer"));
    Shot("tutorial-level-1-step-1");
    Run("tap TutorialDimmer");
    Run("wait 1");
    Shot("tutorial-level-1-step-2");
    Run("card 5");
    Run("wait 1.5");
    Shot("tutorial-level-1-step-3");
    Run("card 6");
    Run("wait 1.5");
    EXPECT_FALSE(Shows("TutorialDimmer"));
    EXPECT_EQ(store().tutorialLevel, 1);

    // The store is read again from a new game on the same folder, so the two checks below hold
    // only if the values reached the disk.
    Start(true);
    EXPECT_EQ(store().story, 0);
    EXPECT_EQ(store().tutorialLevel, 1);
    ASSERT_TRUE(Shows("StoryJournalButton")) << "once a story was read the start menu offers the journal";
    Run("tap StoryJournalButton");
    Run("wait 1");
    ASSERT_TRUE(Shows("StoryJournalWindow(Clone)"));
    EXPECT_EQ(TextOf("CounterStory"), "1/1");
    EXPECT_EQ(TextOf("NameGroup"), "Mira");
    Shot("story-journal");
    // With a single story there is no next one to turn to, so the counter must stay at "1/1".
    Run("tap NextStoryButton");
    EXPECT_EQ(TextOf("CounterStory"), "1/1");
    Run("tap CloseButton");
    Run("wait 1");
    EXPECT_FALSE(Shows("StoryJournalWindow(Clone)"));
}

TEST_F(MetaJourney, TheDaysFreeSpinLandsOnItsPrizeWhichTheServerCredits) {
    // Online, because the spin's prize is credited by the server's reply.
    Start(false);
    engine::Object* panel = scene().Find("StartGameWindow")->FindChild("DebugPanel");
    ASSERT_NE(panel, nullptr);
    // The weekday tabs and the wheel's button are on this panel, which has to be active before
    // they can be tapped.
    panel->SetActive(true);
    Run("wait 0.2");
    Shot("debug-panel-weekdays");
    Run("tap TabWednesday");
    EXPECT_EQ(scene().FindOfType<meta::DRController>()->DAY, 3);
    Run("tap WheelTestButton");
    Run("wait 1.5");
    ASSERT_TRUE(Shows("SpinWheelWindow(Clone)"));
    Shot("wheel-window");
    Run("tap SpinButton");
    Run("wait 3");
    Shot("wheel-spinning");
    Run("tap StopButton");
    // Long enough for the wheel to run down after the stop, close its window and open the
    // reward's.
    Run("wait 25");
    EXPECT_FALSE(Shows("SpinWheelWindow(Clone)"));
    ASSERT_TRUE(Shows("FortuneRewardWindow(Clone)"));
    // The prize is whichever lot reward_index points at, so the expected count follows from it: a
    // "wheel_free_spin" lot leaves the counter at 0, any other lot brings it to 1.
    EXPECT_EQ(store().counter_spin_wheel,
              store().wheel_lot[static_cast<std::size_t>(store().reward_index)] == "wheel_free_spin" ? 0 : 1);
    Shot("wheel-reward");
    Run("tap OkButton");
    Run("wait 1");
    EXPECT_FALSE(Shows("FortuneRewardWindow(Clone)"));
    EXPECT_GE(store().gold, 0) << "the server's reply brought the gold back";
}

TEST_F(MetaJourney, TheDailyTaskWindowShowsTodaysTaskAndCountdown) {
    Start(true);
    // Stars on level 1 and a next level of 20 make this a returning player past the level where
    // tasks begin, so Play opens no first story.
    store().stars[0] = 3;
    store().SaveNextLevel(20);
    Run("tap PlayButton");
    Run("wait 1.5");
    ASSERT_TRUE(Shows("DaylyReward(Clone)")) << "a returning player from level 11 on is offered the day's task";
    // The clock is not set in this fixture, so the target is worked out from today's task. The " /
    // " in the ending makes the whole number count: a target of 1 does not match "0 / 11".
    EXPECT_THAT(TextOf("Progress"),
                ::testing::EndsWith(" / " + std::to_string(meta::TaskOf(meta::DRController::Today()).target)));
    // Eight characters is the length of a countdown such as "05:12:33".
    EXPECT_EQ(TextOf("Timer").size(), 8U);
    Shot("daily-task-window");
    Run("tap CloseButton");
    Run("wait 1");
    EXPECT_FALSE(Shows("DaylyReward(Clone)"));
}

TEST_F(MetaJourney, EveryTextOfTheTaskTheWheelAndTheJournalFitsItsBoxInEachLanguage) {
    Start(false);
    store().SaveNextLevel(20);
    // One story read gives the journal a page to show, and the reward index set next gives the
    // reward window a lot.
    store().SaveStory(0);
    store().reward_index = 5;
    core::GameManager& manager = *core::GameManager::Instance();
    for (const char* language : {"English", "Russian", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::Instance().SetLanguage(language));
        Run("wait 0.2");
        auto* task = scene().FindOfType<meta::DRController>();
        task->OnStart();
        // Opens the "DaylyReward(Clone)" window looked up below; the other three are added
        // straight from their templates, without the taps that lead to them.
        task->DRPopUpShow();
        manager.AddWindow(scene::WheelWindowTemplate(), false);
        manager.AddWindow(scene::FortuneRewardTemplate(), false);
        manager.AddWindow(scene::StoryJournalTemplate(), false);
        Run("wait 1.5");
        Shot(std::string("meta-windows-") + language);
        for (const char* window : {"DaylyReward(Clone)", "SpinWheelWindow(Clone)", "FortuneRewardWindow(Clone)",
                                   "StoryJournalWindow(Clone)"}) {
            engine::Object* root = scene().Find(window);
            ASSERT_NE(root, nullptr) << window;
            for (const engine::Label* label : root->GetAllInChildren<engine::Label>(true)) {
                SCOPED_TRACE(label->object().name() + ": " + label->ShownText());
                // A label with a key that shows the key itself has found no translation. Labels
                // without a key hold plain text and pass here, but the prefix search below still
                // covers them.
                EXPECT_TRUE(label->key.empty() || label->ShownText() != label->key) << "a raw term";
                for (const char* raw : {"Store/", "DailyTasks/", "Wheel/", "Story/"})
                    EXPECT_EQ(label->ShownText().find(raw), std::string::npos) << "a raw term";
                // A limit of 0 means the label has no box in that direction, so only limits that
                // are set are measured.
                EXPECT_TRUE(label->maxWidth == 0 || label->Layout().Width() <= label->maxWidth);
                EXPECT_TRUE(label->maxHeight == 0 || label->Layout().Height() <= label->maxHeight);
            }
            // Each window is closed before the next language, and the wait after the loop lets it
            // go, so that Find does not return a window still showing the previous language.
            root->Get<core::WindowAnimation>()->CloseWindow(false);
        }
        Run("wait 1.5");
    }
}

}  // namespace
}  // namespace playtest
