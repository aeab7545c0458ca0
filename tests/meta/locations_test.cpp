// The locations screen: which places are open, what a tap on one does, the daily login bonus, the launch
// promotion window and the way back to the start menu.
#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "engine/widgets/controls/button.h"
#include "meta/meta_fixture.h"
#include "shop/promotion_action_activate.h"

namespace meta::testing {
namespace {

// Shows the locations screen and reads back what it made of the store. Places are numbered from 1,
// and stars are indexed by level number less one.
class LocationsScreen : public MetaTest {
  protected:
    void Show() {
        locations->object().SetActive(true);
        Frames(2);
    }
    bool OpenLocation(int place) {
        return scene().Find("Location_" + std::to_string(place))->Get<engine::Button>()->isEnabled;
    }
    // Gives an empty string when no bonus window is open or it has no icon, so a missing window
    // fails a comparison rather than crashing the test.
    std::string BonusIcon() {
        engine::Object* window = scene().Find("BonusWindow(Clone)");
        engine::Object* icon = window ? shop::ActionActivate::FindPath(*window, "Container/PopupWindow/Icon") : nullptr;
        return icon ? icon->Get<engine::Sprite>()->name : "";
    }
};

TEST_F(LocationsScreen, APlaceOpensWithAStarOnTheLastLevelOfThePlaceBefore) {
    // Level 50 won from the server while 1 to 49 are not; 51 to 99 won but not 100.
    store().stars[49] = 1;
    for (int i = 50; i < 99; ++i)
        store().stars[static_cast<std::size_t>(i)] = 2;
    Show();
    EXPECT_TRUE(OpenLocation(1));
    EXPECT_TRUE(OpenLocation(2));
    EXPECT_FALSE(OpenLocation(3));
    store().stars[99] = 1;
    // Hiding and showing the screen makes it work out the open places again from the changed
    // stars.
    locations->object().SetActive(false);
    Show();
    EXPECT_TRUE(OpenLocation(3));
    EXPECT_FALSE(OpenLocation(4));
}

TEST_F(LocationsScreen, ATapStoresThePlaceShowsItsMapAndHidesTheScreen) {
    store().stars[49] = 1;
    Show();
    Tap("Location_2");
    EXPECT_EQ(store().location, 2);
    EXPECT_TRUE(map->object().activeSelf());
    EXPECT_FALSE(locations->object().activeSelf());
    // The steps are looked at after a short wait. Place 2 starts at level (2 - 1) × 50 + 1 = 51.
    RunFor(0.3);
    EXPECT_EQ(map->steps.front()->name(), "51");
}

TEST_F(LocationsScreen, ALockedPlaceTakesNoTap) {
    Show();
    Tap("Location_4");
    EXPECT_EQ(store().location, 1);
    EXPECT_FALSE(map->object().activeSelf());
}

TEST_F(LocationsScreen, TheBonusOpensOnceADayAndOnlyWhenTheDeviceIsReachable) {
    Show();
    locations->GetBonus();
    EXPECT_FALSE(Open("BonusWindow"));
    // A refused bonus must leave the flag down as well, or the game would count a window as open
    // that nobody can close.
    EXPECT_FALSE(core::GameManager::is_bonus_window);
    reachability.Set(true);
    locations->GetBonus();
    EXPECT_TRUE(Open("BonusWindow"));
    EXPECT_TRUE(core::GameManager::is_bonus_window);
    EXPECT_EQ(store().counter_day_bonus, 1);
    // The first window has to be gone before the second request; otherwise the check below would
    // find the old one and say nothing about a new one.
    scene().Find("BonusWindow(Clone)")->Destroy();
    Frames(1);
    locations->GetBonus();
    EXPECT_FALSE(Open("BonusWindow"));
    // The next day it opens again.
    wallClock.Advance(24 * 3600);
    locations->GetBonus();
    EXPECT_TRUE(Open("BonusWindow"));
}

TEST_F(LocationsScreen, AMagicCardBonusNeedsItsLevelWonElseItIsGold) {
    reachability.Set(true);
    Show();
    // Collects the icons of several bonuses without moving the clock: setting the day counter back
    // to 0 lets GetBonus open a window again at once. Each window is destroyed before the next
    // round, so BonusIcon reads the new one.
    const auto bonuses = [this](int days) {
        std::vector<std::string> icons;
        for (int day = 0; day < days; ++day) {
            store().SaveCounterDayBonus(0);
            locations->GetBonus();
            icons.push_back(BonusIcon());
            if (engine::Object* window = scene().Find("BonusWindow(Clone)")) window->Destroy();
            Frames(1);
        }
        return icons;
    };
    // With no level won, each of the twenty bonuses must fall back to gold.
    for (const std::string& icon : bonuses(20))
        EXPECT_EQ(icon, "icon_gold_bonus");
    // Wins levels 10, 20, 30 and 40, at indices 9, 19, 29 and 39. After that one card among thirty
    // bonuses is enough, since gold remains a possible outcome.
    for (int won : {10, 20, 30, 40})
        store().stars[static_cast<std::size_t>(won - 1)] = 1;
    const std::vector<std::string> later = bonuses(30);
    EXPECT_NE(std::find_if(later.begin(), later.end(),
                           [](const std::string& icon) { return icon.starts_with("magic_card_"); }),
              later.end());
}

TEST_F(LocationsScreen, TheBackKeyReturnsToTheStartMenuHidingTheMap) {
    Show();
    map->object().SetActive(true);
    Frames(1);
    // While the shop is open the back key must leave this screen alone. The second half calls
    // ExitWindow directly, and the map goes with the screen even though it was active.
    core::GameManager::is_shop = true;
    Back();
    EXPECT_TRUE(locations->object().activeSelf());
    core::GameManager::is_shop = false;
    locations->ExitWindow();
    EXPECT_FALSE(locations->object().activeSelf());
    EXPECT_FALSE(map->object().activeSelf());
    EXPECT_TRUE(start->activeSelf());
}

TEST_F(LocationsScreen, TheLaunchPromotionOpensOnceWhenTheBonusWindowCloses) {
    locations->wndAction = Window("ActionWindow");
    Show();
    // The event carries the name of the bonus window's object and stands for its closing. With no
    // promotion in slot "0" nothing opens, and this does not use up the single opening: the next
    // event, with a code set, still gets it.
    core::EventManager::TriggerEvent(scene(), "BonusWindow(Clone)");
    EXPECT_FALSE(Open("ActionWindow"));
    store().ActionData["0"].Code = "102";
    core::EventManager::TriggerEvent(scene(), "BonusWindow(Clone)");
    EXPECT_TRUE(Open("ActionWindow"));
    scene().Find("ActionWindow(Clone)")->Destroy();
    Frames(1);
    core::EventManager::TriggerEvent(scene(), "BonusWindow(Clone)");
    EXPECT_FALSE(Open("ActionWindow"));
}

}  // namespace
}  // namespace meta::testing
