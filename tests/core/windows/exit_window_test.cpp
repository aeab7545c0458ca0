// Close buttons and the back key: ExitWindow on ordinary windows, ExitGame on the bottom screen, WindowControl on
// buttons that open or close a window.
#include "core/windows/exit_window.h"

#include <gmock/gmock.h>

#include "core/roles/app_analytics.h"
#include "core/roles/level_screen.h"
#include "core/roles/tutorial.h"
#include "core/windows/exit_game.h"
#include "core/windows/window_control.h"
#include "core/windows/window_fixture.h"
#include "platform/services.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens windows carrying the components under test, closes them by key or by call, and reads the
// results from fakes, from the game manager's static flags and from the events the listener heard.
// The fakes record calls without acting on them, so a flag that changes was changed by the code
// under test. Closing takes time: a window first reports IsClosing and later disappears, so the
// tests let half a second pass before they check that it is gone or that its event was heard.
class FakeLevel : public LevelScreen {
  public:
    int CurrentLevel() const override { return level; }
    int AttemptScore() const override { return 0; }
    int GetStars() const override { return 0; }
    void ExitLevel(int state) override { exits.push_back(state); }
    int level = 1;
    std::vector<int> exits;
};

class FakeTutorial : public Tutorial {
  public:
    void DelayOpenTutorial(float sec) override { delays.push_back(sec); }
    std::vector<float> delays;
};

class FakeAnalytics : public AppAnalytics {
  public:
    void AppLaunch() override { reports.emplace_back("launch"); }
    void ExitLevelTap() override { reports.emplace_back("exit tap"); }
    void FriendsInvitation() override { reports.emplace_back("invitation"); }
    std::vector<std::string> reports;
};

class Exits : public WindowTest {
  protected:
    Exits() {
        engine::Object& managerObject = scene.Create("GameManager");
        analytics = engine::RefTo(scene.Create("Analytics").Add<FakeAnalytics>());
        // The manager gets its analytics before its first frame, and whatever the start reports is
        // then cleared, so each test's list begins empty.
        managerObject.Add<GameManager>().analytics = analytics;
        Frames(1);
        analytics->reports.clear();
    }
    /// A window whose root carries an ExitWindow.
    Window OpenWithExit(std::string name) {
        return Open(Plain(std::move(name), [](engine::Object& root) { root.Add<ExitWindow>(); }));
    }
    static ExitWindow& ExitOf(const Window& window) { return *window->Get<ExitWindow>(); }

    engine::Ref<FakeAnalytics> analytics;
};

TEST_F(Exits, OneBackKeyClosesEveryOpenWindowThatCarriesAnExit) {
    hearer->Listen("SettingsWindow(Clone)");
    Window settings = OpenWithExit("SettingsWindow");
    Window help = OpenWithExit("HelpWindow");
    Frames(1);
    Back();
    EXPECT_TRUE(AnimationOf(settings).IsClosing());
    EXPECT_TRUE(AnimationOf(help).IsClosing());
    RunFor(0.5);
    EXPECT_TRUE(Gone(settings));
    EXPECT_TRUE(Gone(help));
    EXPECT_THAT(hearer->heard, IsEmpty());  // the back key closes without the event
}

TEST_F(Exits, TheBackKeyLeavesAClosingOrBusyWindowAlone) {
    Window closing = OpenWithExit("WinnerLevelWindow");
    Window busy = OpenWithExit("StartLevelWindow");
    RunFor(0.5);
    hearer->Listen("WinnerLevelWindow(Clone)");
    AnimationOf(closing).CloseWindow(true);
    AnimationOf(busy).SetBusy(true);
    Frames(3);
    // Three frames are enough to start the closing movement; lifted records that the panel had
    // already left its place, below zero, when the key came.
    const float lifted = PanelOf(closing).y;
    // A key press that closed the first window anew, without its event, would leave heard empty.
    Back();
    RunFor(0.5);
    EXPECT_LT(lifted, 0);
    EXPECT_THAT(hearer->heard, ElementsAre("WinnerLevelWindow(Clone) clear"));  // the event was not dropped
    EXPECT_FALSE(AnimationOf(busy).IsClosing());
}

TEST_F(Exits, TheLevelsExitWindowSetsOrClearsTheLeavingFlagAndTheBonusWindowClearsItsOwn) {
    hearer->Listen("ExitWindow(Clone)");
    // The three windows carry the same component and differ in name and in the call made:
    // ExitWithEvent on ExitWindow sets exit_level and reports a tap, Exit on it clears the flag,
    // and ExitWithEvent on BonusWindow clears is_bonus_window instead.
    Window leave = OpenWithExit("ExitWindow");
    ExitOf(leave).ExitWithEvent();
    EXPECT_TRUE(GameManager::exit_level);
    EXPECT_THAT(analytics->reports, ElementsAre("exit tap"));
    RunFor(0.5);
    EXPECT_THAT(hearer->heard, ElementsAre("ExitWindow(Clone) clear"));

    Window stay = OpenWithExit("ExitWindow");
    ExitOf(stay).Exit();
    EXPECT_FALSE(GameManager::exit_level);

    GameManager::is_bonus_window = true;
    Window bonus = OpenWithExit("BonusWindow");
    ExitOf(bonus).ExitWithEvent();
    EXPECT_FALSE(GameManager::is_bonus_window);
    EXPECT_FALSE(GameManager::exit_level);
    // Still one entry: neither Exit nor the bonus window reported a tap.
    EXPECT_THAT(analytics->reports, ElementsAre("exit tap"));
}

TEST_F(Exits, GivingUpFromAWindowEndsTheLevelOnceThenClosesWithTheEvent) {
    auto& level = scene.Create("LevelWindow").Add<FakeLevel>();
    hearer->Listen("LoseOfferWindow(Clone)");
    Window window = OpenWithExit("LoseOfferWindow");
    ExitOf(window).ExitLevelWindow();
    // The fake does not set exitLevel, so ExitLevelWindow must have; the list then shows that
    // ExitLevel was called a single time, with state 0.
    EXPECT_TRUE(level.exitLevel);
    EXPECT_THAT(level.exits, ElementsAre(0));
    RunFor(0.5);
    EXPECT_THAT(hearer->heard, ElementsAre("LoseOfferWindow(Clone) clear"));
}

TEST_F(Exits, AClosedStoryClearsItsFlagAtOnceAndHandsATutorialLevelBackToItsTutorial) {
    // The tutorial is called when the level window is shown and the level is 2, with a delay of 1
    // second. Level 3, or level 2 with the window hidden, leaves the tutorial alone.
    const struct {
        bool levelShown;
        int level;
        std::vector<float> delays;
    } cases[] = {{true, 2, {1}}, {true, 3, {}}, {false, 2, {}}};
    auto& level = scene.Create("LevelWindow").Add<FakeLevel>();
    auto& tutorial = scene.Create("Tutorial").Add<FakeTutorial>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        tutorial.delays.clear();
        level.object().SetActive(c.levelShown);
        level.level = c.level;
        Window story = OpenWithExit("StoryWindow");
        RunFor(0.5);
        // Opening StoryWindow sets this flag by itself; without it the check after StoryExit would
        // prove nothing, hence the assert.
        ASSERT_TRUE(GameManager::is_story);
        ExitOf(story).StoryExit();
        EXPECT_FALSE(GameManager::is_story);
        EXPECT_TRUE(AnimationOf(story).IsClosing());
        EXPECT_EQ(tutorial.delays, c.delays);
        // Lets the closed window disappear before the next row opens another of the same name.
        RunFor(0.5);
    }
}

TEST_F(Exits, TheBackKeyEndsTheAppUnlessAPopupOrTheShopIsOpen) {
    // The app quits when neither popup nor shop is set. The second popup and the story have no
    // say: alone they do not stop it, and in the last row it is popup and shop that do.
    const struct {
        bool popup, second, shop, story, quits;
    } cases[] = {
        {false, false, false, false, true}, {true, false, false, false, false}, {false, false, true, false, false},
        {false, true, false, false, true},  {false, false, false, true, true},  {true, true, true, true, false},
    };
    scene.Create("StartMenu").Add<ExitGame>();
    platform::Services services;
    // services is declared first and so outlives its installation, as locals are destroyed in
    // reverse order.
    platform::Services::Install installed(services);
    Frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.popup << c.second << c.shop << c.story);
        // Cleared in each row, because a quit from an earlier row would otherwise still be set.
        services.quitRequested = false;
        GameManager::is_popup = c.popup;
        GameManager::is_second_popup = c.second;
        GameManager::is_shop = c.shop;
        GameManager::is_story = c.story;
        Back();
        EXPECT_EQ(services.quitRequested, c.quits);
    }
}

TEST_F(Exits, AWindowControlOpensOneCopyAtATimeAndInCloseModeClosesWithTheEvent) {
    engine::Object& opener = scene.Create("SettingsButton");
    opener.SetLocalPosition({0, 800, 0});
    opener.Add<engine::TapArea>(engine::Vec2{200, 100});
    auto& button = opener.Add<engine::Button>();
    opener.Add<WindowControl>().window = Plain("SettingsWindow");
    Frames(1);
    const auto open = [this] { return scene.FindAll("SettingsWindow(Clone)").size(); };

    // The window's blocker takes the second tap; a call in code finds the open copy.
    Tap({0, 800});
    opener.Get<WindowControl>()->SwichWnd();
    EXPECT_EQ(open(), 1u);
    Window window = scene.Find("SettingsWindow(Clone)")->ref();
    AnimationOf(window).CloseWindow(false);
    RunFor(0.5);
    EXPECT_EQ(open(), 0u);

    // The window is gone by now, so nothing but the disabled button keeps this tap from opening a
    // copy.
    button.isEnabled = false;
    Tap({0, 800});
    EXPECT_EQ(open(), 0u);
    button.isEnabled = true;
    Tap({0, 800});
    EXPECT_EQ(open(), 1u);

    hearer->Listen("SettingsWindow(Clone)");
    auto& closer = scene.Create("CloseSettings").Add<WindowControl>();
    // With destroy set, SwichWnd closes windowObject rather than opening a window; it is called
    // directly, so this object needs no button.
    closer.destroy = true;
    closer.windowObject = scene.Find("SettingsWindow(Clone)")->ref();
    closer.SwichWnd();
    RunFor(0.5);
    EXPECT_EQ(open(), 0u);
    EXPECT_THAT(hearer->heard, ElementsAre("SettingsWindow(Clone) clear"));
}

}  // namespace
}  // namespace core::testing
