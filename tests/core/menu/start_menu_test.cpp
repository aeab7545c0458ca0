// The start menu: what it sets up when it is switched on, where Play leads a returning and a new player, its back
// key, and the developers' panel that it keeps out of sight.
#include "core/menu/start_game_window.h"

#include <gmock/gmock.h>

#include "core/menu/shell_fixture.h"
#include "core/roles/daily_task.h"
#include "core/roles/social_login.h"
#include "core/roles/stories.h"
#include "core/shell/debug_testing.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs its calls in one list, so a test can check that OnStart comes before DRPopUpShow; done is
// the answer that IsDRCompleat gives.
class FakeDailyTask : public DailyTask {
  public:
    void OnStart() override { calls.emplace_back("OnStart"); }
    bool IsDRCompleat() const override { return done; }
    void DRPopUpShow() override { calls.emplace_back("DRPopUpShow"); }
    bool done = false;
    std::vector<std::string> calls;
};

// Show also saves the index: a new player's story goes from -1 to 0 in the store, and the Play
// cases expect the journal button on exactly when the story ends at 0 or above.
class FakeStories : public Stories {
  public:
    void Show(int index) override {
        shown.push_back(index);
        SocialManager::Instance->SaveStory(index);
    }
    std::vector<int> shown;
};

// Exit only counts and closes nothing, so a test that wants the window gone must destroy its
// object.
class FakeSocialLogin : public SocialLogin {
  public:
    void Exit() override { ++exits; }
    void UpdateFBButtonsState() override {}
    int exits = 0;
};

// Builds the menu switched off, beside three switched-off screens and the fakes. Tests set the
// store first and call Enable after, since the menu applies stored values when it is switched on.
class StartMenu : public ShellTest {
  protected:
    StartMenu() {
        engine::Object& menuRoot = *scene().Find(UI_ROOT_MAIN_MENU);
        // The order here fixes the indexes used by Shown and by the wiring below: 0 is the
        // locations, 1 the map, 2 the level window.
        for (const char* screen : {"LocationsPanel", "MapWindow", "LevelWindow"}) {
            engine::Object& object = menuRoot.AddChild(screen);
            object.SetActive(false);
            screens.push_back(object.ref());
        }
        tasks = engine::RefTo(scene().Create("DRController").Add<FakeDailyTask>());
        stories = engine::RefTo(scene().Create("StoryController").Add<FakeStories>());
        engine::Object& journal = scene().Create("StoryJournalButton");
        stories->storyJournalButton = journal.ref();

        engine::Object& object = menuRoot.AddChild("StartGameWindow");
        // Switched off before the component is added, so the menu's references are all set by the
        // time Enable turns it on.
        object.SetActive(false);
        menu = engine::RefTo(object.Add<StartGameWindow>());
        menu->wndLocations = screens[0];
        menu->wndMap = screens[1];
        menu->wndLevel = screens[2];
        engine::Object& debug = object.AddChild("DebugPanel");
        debug.Add<DebugTesting>().actionWindow = Window("ActionWindow");
        menu->debugPanel = debug.ref();
        AddButton(object, "PlayButton", {0, -300}).onClick.push_back([this] { menu->StartGame(); });
    }
    void Enable() {
        menu->object().SetActive(true);
        Frames(1);
    }
    bool Shown(int screen) const { return screens[screen]->activeSelf(); }

    std::vector<engine::Ref<engine::Object>> screens;
    engine::Ref<FakeDailyTask> tasks;
    engine::Ref<FakeStories> stories;
    engine::Ref<StartGameWindow> menu;
};

TEST_F(StartMenu, SwitchedOnItAppliesTheStoredVolumesAndAsksForTheMenuTuneWithoutRestartingIt) {
    store().SaveSoundOn(0);
    store().SaveMusicOn(1);
    // Starts from the opposite of the stored sound value, so the 0 checked below must have come
    // from the menu.
    engine::InterfaceSound::SetVolume(1);
    Enable();
    EXPECT_EQ(engine::InterfaceSound::volume(), 0);
    EXPECT_EQ(manager->source, "Start menu");
    EXPECT_EQ(menu->music.TryGet(), scene().Find("BackgroundMusic"));
    EXPECT_THAT(audio.played, ElementsAre("music adventure2 1"));

    menu->object().SetActive(false);
    store().SaveMusicOn(0);
    Enable();
    // Still one entry: the second switch-on lets the running tune go on and changes only its
    // volume, which the recorder keeps in musicVolume without logging it.
    EXPECT_THAT(audio.played, ElementsAre("music adventure2 1"));
    EXPECT_EQ(audio.musicVolume, 0);
}

// Level one's stars pick the screen: any stars lead to the locations, none to the map, whatever
// next_level says, as the row with next level 40 shows. The task window needs the locations, an
// unfinished task and a next level above 10: 11 opens it, 10 does not. Story 0 is shown only to a
// new player whose story is still -1.
TEST_F(StartMenu, PlayLeadsAReturningPlayerToTheLocationsAndANewOneToTheMapAndTheOpeningStory) {
    const struct {
        const char* player;
        int levelOneStars, story, nextLevel;
        bool taskDone;
        bool locations, taskWindow;
        std::vector<int> stories;
        bool journal;
    } cases[] = {
        {"returning, task due", 3, 4, 11, false, true, true, {}, true},
        {"returning, before the task's first level", 1, 0, 10, false, true, false, {}, true},
        {"returning, task done", 2, 0, 30, true, true, false, {}, true},
        {"new", 0, -1, 1, false, false, false, {0}, true},
        {"new, with no story shown but a returning next level", 0, -1, 40, false, false, false, {0}, true},
        {"new again, story seen", 0, 0, 1, false, false, false, {}, true},
        {"returning, never shown a story", 2, -1, 5, false, true, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        for (auto& screen : screens)
            screen->SetActive(false);
        store().stars[0] = c.levelOneStars;
        store().story = c.story;
        store().next_level = c.nextLevel;
        store().location = 3;
        tasks->done = c.taskDone;
        tasks->calls.clear();
        stories->shown.clear();
        // Set to the opposite of the expected state, so a button that Play leaves alone fails the
        // case.
        stories->storyJournalButton->SetActive(!c.journal);
        Enable();

        Tap("PlayButton");
        EXPECT_FALSE(menu->object().activeSelf());
        EXPECT_EQ(Shown(0), c.locations);
        EXPECT_EQ(Shown(1), !c.locations);
        EXPECT_FALSE(Shown(2));
        const std::vector<std::string> taskCalls =
            c.taskWindow ? std::vector<std::string>{"OnStart", "DRPopUpShow"} : std::vector<std::string>{"OnStart"};
        EXPECT_EQ(tasks->calls, taskCalls);
        EXPECT_EQ(stories->shown, c.stories);
        EXPECT_EQ(store().location, c.locations ? 3 : 1);
        EXPECT_EQ(stories->storyJournalButton->activeSelf(), c.journal);
    }
}

TEST_F(StartMenu, TheBackKeyClosesTheSocialLoginWindowFirstAndOtherwiseEndsTheApp) {
    Enable();
    auto login = engine::RefTo(scene().Create("FB_Login").Add<FakeSocialLogin>());
    Back();
    EXPECT_EQ(login->exits, 1);
    EXPECT_FALSE(services.quitRequested);

    login->object().Destroy();
    Frames(1);
    Back();
    EXPECT_TRUE(services.quitRequested);
}

TEST_F(StartMenu, TheBackKeyThatClosesAWindowOverTheMenuDoesNotEndTheApp) {
    Enable();
    // Each flag is raised alone, so each must hold back the quit by itself. They are static and
    // outlive the test, so each is lowered again before the next one goes up.
    for (bool* flag : {&GameManager::is_popup, &GameManager::is_second_popup, &GameManager::is_shop}) {
        *flag = true;
        Back();
        EXPECT_FALSE(services.quitRequested);
        *flag = false;
    }
    Back();
    EXPECT_TRUE(services.quitRequested);
}

TEST_F(StartMenu, TheDevelopersPanelIsOutOfSightWhenTheMenuIsOnAndAfterPlay) {
    engine::Object& debug = *menu->debugPanel;
    debug.SetActive(true);
    Enable();
    EXPECT_FALSE(debug.activeSelf());

    // Shown again while the menu is already on, so only Play can be what hides it.
    debug.SetActive(true);
    Tap("PlayButton");
    EXPECT_FALSE(debug.activeSelf());
}

}  // namespace
}  // namespace core::testing
