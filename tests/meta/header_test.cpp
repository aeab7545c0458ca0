// The header of the map and the locations screen: the lives display and its countdown, the gold, the star score,
// the promotion countdowns and when they are asked again, and a promotion window whose promotion has changed.
#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "engine/widgets/controls/button.h"
#include "meta/meta_fixture.h"
#include "shop/promotion_action_activate.h"

namespace meta::testing {
namespace {

// The tests write lives, gold and timers straight into the store, then clear the matching flag on
// the header (lifeData, goldData or actData). A cleared flag means the header has not yet drawn
// the store's answer, so the next frame redraws. Setting a store field without clearing its flag
// may leave the old text on show.
class Header : public MetaTest {
  protected:
    void ShowLocations() {
        locations->object().SetActive(true);
        Frames(2);
    }
    engine::Button& LivesButton() { return *scene().Find("LocationsLifeButton")->Get<engine::Button>(); }
    float Alpha(std::string_view name) { return scene().Find(name)->alpha(); }
    /// Lives as the store would compute them, then a redraw.
    void Lives(int lives, int secondsLeft) {
        store().life = lives;
        store().life_timer = secondsLeft;
        locationsHeader->lifeData = false;
        Frames(1);
    }
    // Both values are seconds left, the first for the main promotion and the second for the one
    // beside it. They go into the store before actData is cleared, so the single frame that
    // follows reads both new values together.
    void Timers(int first, int second) {
        store().action_timer = first;
        store().action_timer2 = second;
        locationsHeader->actData = false;
        Frames(1);
    }
};

TEST_F(Header, CountingLivesShowTheBottleTheCountdownAndAnOpenButton) {
    ShowLocations();
    // 1740 seconds are 29 × 60, hence "29:00", and three lives pick the sprite "bottle_3".
    Lives(3, 1740);
    EXPECT_EQ(SpriteOf("LocationsBottle"), "bottle_3");
    EXPECT_EQ(Text("LocationsLifeLabel"), "29:00");
    EXPECT_EQ(Alpha("LocationsLifeLabel"), 1);
    EXPECT_EQ(Alpha("LocationsLifeFull"), 0);
    EXPECT_TRUE(LivesButton().isEnabled);
    EXPECT_EQ(LivesButton().normalSprite, "btn_10_normal");
}

TEST_F(Header, FullLivesShowTheFullLabelAndADisabledButton) {
    ShowLocations();
    Lives(5, 0);
    EXPECT_EQ(SpriteOf("LocationsBottle"), "bottle_5");
    EXPECT_EQ(Alpha("LocationsLifeFull"), 1);
    EXPECT_EQ(Alpha("LocationsLifeLabel"), 0);
    EXPECT_FALSE(LivesButton().isEnabled);
    EXPECT_EQ(LivesButton().normalSprite, "btn_10_disabled");
}

// Each case starts one second above the mark, so a single tick reaches it: 1711 becomes 1710,
// shown as 28:30, and 1710 divides by 30. 601 becomes 600, which divides by 30 too but is the one
// exception.
TEST_F(Header, TheCountdownAsksForFreshLivesEveryHalfMinuteButAtTenMinutes) {
    ShowLocations();
    const struct {
        int left;
        const char* shown;
        bool asked;
    } cases[] = {{1711, "28:30", true}, {601, "10:00", false}, {31, "00:30", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Lives(3, c.left);
        // Up to the frame of the first tick, before the poll could draw the recomputed lives.
        for (int frame = 0; frame < 70 && Text("LocationsLifeLabel") != c.shown; ++frame)
            Frames(1);
        EXPECT_EQ(Text("LocationsLifeLabel"), c.shown);
        // A tick that asks for fresh lives clears lifeData again, so a false flag here is the sign
        // that the header asked.
        EXPECT_EQ(!locationsHeader->lifeData, c.asked);
    }
}

TEST_F(Header, TheScoreCountsEveryStarOutOfFifteenHundred) {
    // The expected text needs three stars on each of the 500 levels: 500 × 3 = 1500.
    Win(500);
    ShowLocations();
    EXPECT_EQ(Text("LocationsScoreLabel"), "1500/1500");
    store().gold = 77;
    // The store holds the new amount before the event is raised, because the label is drawn from
    // the store and not from the event. This test leaves goldData alone.
    core::EventManager::TriggerEvent(scene(), "GoldData_done");
    EXPECT_EQ(Text("LocationsMoneyLabel"), "77");
}

TEST_F(Header, PendingGoldIsNotShownAndTheAnswerIsDrawnOnce) {
    ShowLocations();
    store().gold = 40;
    locationsHeader->goldData = false;
    Frames(1);
    EXPECT_EQ(Text("LocationsMoneyLabel"), "40");
    // Gold of -1 stands for an answer that has not come. The label keeps 40, and goldData stays
    // false so that later frames go on looking for the answer.
    store().gold = -1;
    locationsHeader->goldData = false;
    Frames(1);
    EXPECT_EQ(Text("LocationsMoneyLabel"), "40");
    EXPECT_FALSE(locationsHeader->goldData);
}

TEST_F(Header, TheMapOpensTheGoldGiftWindowWhenTheServerGaveGold) {
    ShowMap(1);
    store().gold = 100;
    store().give_gold = 1;
    mapHeader->goldData = false;
    Frames(1);
    EXPECT_TRUE(Open("GiveGoldWindow"));
}

TEST_F(Header, APromotionCountsDownInHoursAndTheEndedSecondSlotIsCleared) {
    ShowLocations();
    // The second slot gets a code first, so that its change to "0" below shows that a second timer
    // of 0 clears it.
    store().ActionData["1"].Code = "102";
    // 3725 seconds are 1 × 3600 + 2 × 60 + 5, shown as 1:02:05 on both the button and the icon.
    Timers(3725, 0);
    EXPECT_EQ(Text("ActionButtonLabel"), "1:02:05");
    EXPECT_EQ(Text("ActionIconLabel"), "1:02:05");
    EXPECT_EQ(store().ActionData["1"].Code, "0");
    // At 1:02:00 left the timers are asked again.
    RunFor(0.97 * 5 + 0.1);
    // A tick takes 0.97 seconds, so the run above holds five of them, with 0.1 to spare: 3725
    // falls to 3720. The store's timer goes back to -1, the mark of an unanswered request, and the
    // cleared actData makes the header wait for the answer.
    EXPECT_EQ(store().action_timer, -1);
    EXPECT_FALSE(locationsHeader->actData);
}

TEST_F(Header, TheSecondCountdownRunsOnlyWithTheFirstAndItsEndAsksAgain) {
    ShowLocations();
    Timers(100, 30);
    EXPECT_EQ(Text("ActionButtonLabel2"), "0:00:30");
    // Three ticks take one second each off both countdowns: 100 becomes 97 and 30 becomes 27.
    RunFor(0.97 * 3 + 0.1);
    EXPECT_FLOAT_EQ(locationsHeader->actSecondsTimer, 97);
    EXPECT_FLOAT_EQ(locationsHeader->actSecondsTimer2, 27);
    // An ended first promotion leaves the second one waiting, and the next tick asks again.
    Timers(0, 500);
    EXPECT_EQ(store().ActionData["0"].Code, "0");
    // The ended first countdown is set to 1, not 0, so one more tick brings it to its end and
    // clears actData. The 500 seconds of the second do not hold that back.
    EXPECT_FLOAT_EQ(locationsHeader->actSecondsTimer, 1);
    RunFor(0.98);
    EXPECT_FALSE(locationsHeader->actData);
}

TEST_F(Header, AnOpenPromotionWindowWhosePromotionChangedGoes) {
    locationsHeader->wndAction = Window("ActionWindow");
    ShowLocations();
    engine::Object* window = manager->AddWindow(locationsHeader->wndAction, false);
    ASSERT_NE(window, nullptr);
    auto& shown = window->Add<shop::ActionActivate>();
    // The window's code equals the code in slot "0", so the first redraw leaves it open. Only
    // after the slot changes to "105" do the two differ, and the next redraw closes the window.
    shown.code = "102";
    store().ActionData["0"].Code = "102";
    store().ActionData["0"].Koef = 1;
    Timers(100, 0);
    EXPECT_TRUE(Open("ActionWindow"));
    store().ActionData["0"].Code = "105";
    Timers(100, 0);
    Frames(1);
    EXPECT_FALSE(Open("ActionWindow"));
}

TEST_F(Header, ClearingPutsTheLivesWidgetsBack) {
    ShowLocations();
    // The countdown is put on show first, so the empty label and zero alpha below come from
    // ClearMap and not from a screen that never drew any lives.
    Lives(2, 100);
    locations->ClearMap();
    EXPECT_EQ(Alpha("LocationsLifeLabel"), 0);
    EXPECT_EQ(Text("LocationsLifeLabel"), "");
    EXPECT_EQ(LivesButton().normalSprite, "btn_10_normal");
    EXPECT_TRUE(LivesButton().isEnabled);
}

}  // namespace
}  // namespace meta::testing
