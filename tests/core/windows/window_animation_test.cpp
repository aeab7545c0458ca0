// Opening, the slides, the flags and closing of a window.
#include "core/windows/window_animation.h"

#include <gmock/gmock.h>

#include "core/windows/window_fixture.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The four flags in the order the tables list them. The defaulted comparison checks them together,
// so a window that sets a second flag besides its own fails as well.
struct Flags {
    bool popup, second, shop, story;
    friend bool operator==(const Flags&, const Flags&) = default;
};

// Copies the shared static flags at this moment; a later change to them does not reach the copy.
Flags Now() {
    return {GameManager::is_popup, GameManager::is_second_popup, GameManager::is_shop, GameManager::is_story};
}

// The table gives template names, though the opened object is called by its name plus "(Clone)". A
// name without a kind of its own falls to the popup flag, as the last row shows: a small first
// letter is enough to lose the shop flag.
TEST_F(WindowTest, EachWindowSetsTheFlagOfItsKindByNameAndClosingClearsIt) {
    const struct {
        const char* name;
        Flags open;
    } cases[] = {
        {"ShopGoldWindow", {false, false, true, false}},
        {"BuyMagicCardWindow", {false, true, false, false}},
        {"HelpMagicCardWindow", {false, true, false, false}},
        {"CreditsWindow", {false, true, false, false}},
        {"HelpWindow", {false, true, false, false}},
        {"FortuneRewardWindow", {false, true, false, false}},
        {"StoryWindow", {false, false, false, true}},
        {"ServicesMessageWindow", {true, false, false, false}},
        {"StartLevelWindow", {true, false, false, false}},
        // Only the exact name counts.
        {"shopGoldWindow", {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window = Open(Plain(c.name));
        EXPECT_EQ(window->name(), std::string(c.name) + "(Clone)");
        EXPECT_EQ(Now(), c.open);
        // The close comes right after opening, before the slide in has finished, and must still
        // bring the window down and clear its flag within 0.5 s.
        AnimationOf(window).CloseWindow(false);
        RunFor(0.5);
        EXPECT_TRUE(Gone(window));
        EXPECT_EQ(Now(), (Flags{false, false, false, false}));
    }
}

// The panel starts at y = 2048. The first opening stage overshoots to -60 in 0.3 s and the second
// settles at 0 in 0.1 s. Closing dips to -100 in 0.1 s, then lifts the panel past 1000 before the
// object is destroyed at about 0.4 s.
TEST_F(WindowTest, SlidesDropInWithASpringAndLiftOutOfSightBeforeTheWindowGoes) {
    Window window = Open(Plain("StartLevelWindow"));
    RunFor(0.3);
    EXPECT_NEAR(PanelOf(window).y, -60, 0.5);
    // Each stage starts in the frame after the one before it ends.
    RunFor(0.1);
    Frames(1);
    EXPECT_NEAR(PanelOf(window).y, 0, 0.5);

    AnimationOf(window).CloseWindow(true);
    RunFor(0.1);
    EXPECT_NEAR(PanelOf(window).y, -100, 0.5);
    // The flag stays set while the window is still sliding out.
    EXPECT_TRUE(GameManager::is_popup);
    RunFor(0.25);
    EXPECT_FALSE(Gone(window));
    EXPECT_GT(PanelOf(window).y, 1000);
    RunFor(0.05);
    Frames(1);
    EXPECT_TRUE(Gone(window));
}

// A later close replaces the event choice of an earlier one: false then true raises the event,
// true then false does not. The word "clear" is added by the hearer when the popup flag was
// already down as the event arrived.
TEST_F(WindowTest, TheCloseEventComesAfterTheFlagIsClearedAndOnlyWhenAskedForByTheLastClose) {
    const struct {
        std::vector<bool> closes;
        std::vector<std::string> heard;
    } cases[] = {
        {{true}, {"StartLevelWindow(Clone) clear"}},
        {{false}, {}},
        {{false, true}, {"StartLevelWindow(Clone) clear"}},
        {{true, false}, {}},
    };
    // One registration serves the whole table, so only the list of heard events is emptied between
    // cases.
    hearer->Listen("StartLevelWindow(Clone)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closes.size());
        hearer->heard.clear();
        Window window = Open(Plain("StartLevelWindow"));
        RunFor(0.2);
        for (bool on_event : c.closes) {
            AnimationOf(window).CloseWindow(on_event);
            // A second close lands 0.2 s into the 0.4 s slide, while the window still exists.
            RunFor(0.2);
        }
        RunFor(0.5);
        EXPECT_TRUE(Gone(window));
        EXPECT_EQ(hearer->heard, c.heard);
    }
}

// Both windows set the same flag, and it keeps no count of how many are open. Code that reads it
// after the upper window closes sees no popup, although the lower one is still there.
TEST_F(WindowTest, ClosingAPopupOverAnotherClearsTheFlagForBoth) {
    Window below = Open(Plain("SettingsWindow"));
    Window above = Open(Plain("RateWindow"));
    AnimationOf(above).CloseWindow(false);
    RunFor(0.5);
    EXPECT_FALSE(Gone(below));
    EXPECT_FALSE(GameManager::is_popup);
}

TEST_F(WindowTest, AClosingWindowTakesNoSecondTapWhileItsBlockerStillSwallowsTaps) {
    int beneath = 0;
    engine::Object& table = scene.Create("Table");
    // The table lies below the window's blocker, so a tap reaches the counter only when nothing of
    // the window takes it first.
    table.SetDepth(-1);
    table.Add<engine::TapArea>(engine::Vec2{2000, 2000});
    table.Add<engine::testing::TapCounter>(beneath);
    hearer->Listen("WinnerLevelWindow(Clone)");
    Window window = Open(Plain("WinnerLevelWindow"));
    RunFor(0.5);

    Tap(OK_AT);
    EXPECT_EQ(okTaps, 1);
    EXPECT_TRUE(AnimationOf(window).IsClosing());
    for (int i = 0; i < 3; ++i)
        Tap(OK_AT);
    // This point is off the OK button but inside both the blocker and the table, so it shows that
    // the blocker itself holds taps back during the slide.
    Tap({400, 800});
    EXPECT_EQ(okTaps, 1);
    EXPECT_EQ(beneath, 0);
    RunFor(0.5);
    EXPECT_THAT(hearer->heard, ElementsAre("WinnerLevelWindow(Clone) clear"));

    // The same point as before now reaches the table, since the blocker went with the window.
    Tap(OK_AT);
    EXPECT_EQ(beneath, 1);
}

TEST_F(WindowTest, AWindowHeldBusyTakesNoTapsUntilItsOwnerLetsGo) {
    Window window = Open(Plain("StartLevelWindow"));
    RunFor(0.5);
    // The OK button closes the window when it takes a tap, so an unchanged count also means that
    // the window is still open for the second half of the test.
    AnimationOf(window).SetBusy(true);
    Tap(OK_AT);
    EXPECT_EQ(okTaps, 0);
    EXPECT_FALSE(AnimationOf(window).TakesInput());

    AnimationOf(window).SetBusy(false);
    Tap(OK_AT);
    EXPECT_EQ(okTaps, 1);
}

TEST_F(WindowTest, AWindowDestroyedWithoutItsSlideGivesItsFlagBackAndRaisesNothing) {
    hearer->Listen("ShopGoldWindow(Clone)");
    Window shop = Open(Plain("ShopGoldWindow"));
    RunFor(0.5);
    ASSERT_TRUE(GameManager::is_shop);
    // Bypasses CloseWindow, so the flag has to be given back by the destruction itself. The frame
    // after it lets the destruction take effect before the checks.
    shop->Destroy();
    Frames(1);
    EXPECT_FALSE(GameManager::is_shop);
    EXPECT_THAT(hearer->heard, IsEmpty());
}

// The order at stake is: the closing window clears the flag, its event opens the next window,
// which sets the flag again, and then the closed one is destroyed. If that last step cleared the
// flag once more, the new window would be open with no popup recorded.
TEST_F(WindowTest, AWindowOpenedByACloseEventKeepsItsFlagWhenTheClosedOneGoes) {
    // The rate window opens the win window as it closes.
    const engine::Template win = Plain("WinnerLevelWindow");
    Window rate = Open(Plain("RateWindow"));
    EventManager::StartListening("RateWindow(Clone)", Listener(*hearer, "open win", [this, &win] { Open(win); }));
    AnimationOf(rate).CloseWindow(true);
    RunFor(0.5);
    EXPECT_TRUE(Gone(rate));
    EXPECT_NE(scene.Find("WinnerLevelWindow(Clone)"), nullptr);
    EXPECT_TRUE(GameManager::is_popup);
}

TEST_F(WindowTest, AddWindowPlacesTheCopyUnderItsRootAtTheOriginAndRefusesWhatCannotOpen) {
    engine::Object* menuRoot = scene.Find(UI_ROOT_MAIN_MENU);
    // A shifted and shrunken root tells world values from local ones. For the window to stand at
    // the world origin, its local position must be (-200, -100), as 100 + 0.5 * -200 = 0, while
    // its local scale stays 1 and it takes on the root's half size.
    menuRoot->SetLocalPosition({100, 50, 0});
    menuRoot->SetLocalScale(0.5f);
    Window window = Open(Plain("SettingsWindow"), true);
    EXPECT_EQ(window->parent(), menuRoot);
    EXPECT_EQ(window->position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(window->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(window->activeInHierarchy());
    EXPECT_EQ(Open(Plain("LoseWindow"))->parent(), scene.Find(UI_ROOT));

    // This template has a panel but no WindowAnimation, so it is refused with null. The second
    // refusal is for an inactive root, and each of the two leaves one entry in the failures.
    const engine::Template bare{"Bare", [](engine::Object& root) { root.AddChild("Popup"); }};
    EXPECT_EQ(AddWindow(scene, bare, false), nullptr);
    scene.Find(UI_ROOT)->SetActive(false);
    EXPECT_EQ(AddWindow(scene, Plain("LoseWindow"), false), nullptr);
    EXPECT_EQ(failures.size(), 2u);
    failures.clear();
}

}  // namespace
}  // namespace core::testing
