// The map screen: what showing it builds, how the steps look and where the path scrolls, where a tap on a step
// leads, and how the map hands over to the level screen and back to the locations screen.
#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "meta/map/open_levels.h"
#include "meta/meta_fixture.h"

namespace meta::testing {
namespace {

// Reads steps by level number, not by their index in the location: on the second location the
// first step is 51.
class MapScreen : public MetaTest {
  protected:
    bool Enabled(int levelNumber) { return StepOf(levelNumber).Get<engine::Button>()->isEnabled; }
    std::string Normal(int levelNumber) { return StepOf(levelNumber).Get<engine::Button>()->normalSprite; }
    bool NumberShown(int levelNumber) { return StepOf(levelNumber).FindChild("Label")->activeSelf(); }
    // Scrolling moves the parent of the steps' container; the steps keep their own positions
    // inside it.
    float Scrolled() { return map->stepsContainer->parent()->localPosition().y; }
    // Moves the path by the opposite of the step's height, which brings the step to the middle of
    // the screen. Without this a step far down the path could lie out of reach of the tap.
    void TapStep(int levelNumber) {
        map->stepsContainer->parent()->SetLocalPosition({0, -StepOf(levelNumber).localPosition().y, 0});
        Tap(std::to_string(levelNumber));
    }
};

TEST_F(MapScreen, ShowingALocationBuildsItsFiftyNamedStepsOverItsPicture) {
    ShowMap(2);
    ASSERT_EQ(map->steps.size(), 50u);
    // start_level counts the levels before the location, (2 - 1) × 50 = 50, so the steps run from
    // 51 to 100.
    EXPECT_EQ(map->start_level, 50);
    EXPECT_EQ(map->steps.front()->name(), "51");
    EXPECT_EQ(map->steps.back()->name(), "100");
    EXPECT_EQ(StepOf(51).FindChild("Label/Text")->Get<engine::Label>()->text, "51");
    EXPECT_NE(scene().Find("Star51_2"), nullptr);
    EXPECT_EQ(map->mapBG->name, "map_2");
    EXPECT_EQ(map->mapBGSides[0]->name, "map_2");
    // The animations are indexed from 0, so location 2 uses entry 1 and the entry of location 1
    // must be off.
    EXPECT_TRUE(map->animationMap[1]->activeSelf());
    EXPECT_FALSE(map->animationMap[0]->activeSelf());
    EXPECT_TRUE(map->mapLoad);
    EXPECT_EQ(manager->source, "Main menu");
    // The tap area is as tall as the whole path of fifty steps.
    EXPECT_EQ(map->stepsContainer->Get<engine::TapArea>()->size.y, 8663);
    // Leaving, the map lets its picture go everywhere it is shown.
    map->ClearBackground();
    EXPECT_TRUE(map->mapBG->name.empty());
    EXPECT_TRUE(map->mapBGSides[0]->name.empty());
}

TEST_F(MapScreen, ANewPlayerSeesLevelOneNextAndTheRestLockedAtTheTop) {
    ShowMap(1);
    EXPECT_EQ(Normal(1), "btn_point_next");
    EXPECT_TRUE(Enabled(1));
    for (int n = 2; n <= 50; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(Enabled(n));
        EXPECT_FALSE(NumberShown(n));
    }
    // The path moves against the height it is to show: the top rest at 3568 becomes a position of
    // -3568.
    EXPECT_FLOAT_EQ(Scrolled(), -3568);
}

TEST_F(MapScreen, WonStepsShowTheirStarsAndThePathCentresThePlayersPlace) {
    Win(20);
    // Index 1 is level 2. It drops to two stars, so its first two star sprites are lit and the
    // third is the disabled one.
    store().stars[1] = 2;
    ShowMap(1);
    EXPECT_EQ(SpriteOf("Star2_1"), "star_1_normal");
    EXPECT_EQ(SpriteOf("Star2_2"), "star_1_normal");
    EXPECT_EQ(SpriteOf("Star2_3"), "star_1_disabled");
    EXPECT_EQ(Normal(2), "btn_point_normal");
    EXPECT_EQ(Normal(21), "btn_point_next");
    EXPECT_EQ(store().next_level, 21);
    // The step one past the next level sits in the middle.
    EXPECT_FLOAT_EQ(Scrolled(), -StepOf(22).localPosition().y);
}

TEST_F(MapScreen, StepStatesWaitAFifthOfASecond) {
    Win(3);
    store().SaveLocation(1);
    // Activates the map by hand in order to look at it after only two frames, before the steps get
    // their states. By the end of the 0.3 seconds that follow, the delay has passed.
    map->object().SetActive(true);
    Frames(2);
    EXPECT_NE(Normal(4), "btn_point_next");
    RunFor(0.3);
    EXPECT_EQ(Normal(4), "btn_point_next");
}

TEST_F(MapScreen, ATapOpensTheStartWindowOfItsLevel) {
    Win(4);
    ShowMap(1);
    TapStep(3);
    EXPECT_TRUE(Open("StartLevelWindow"));
}

TEST_F(MapScreen, WithNoLifeLeftEveryStepOpensTheLifeWindow) {
    Win(12);
    ShowMap(1);
    store().life = 0;
    // The header has to redraw from the changed store; the ASSERT on the empty bottle makes sure
    // it has done so before the step is tapped.
    mapHeader->lifeData = false;
    Frames(1);
    ASSERT_EQ(SpriteOf("MapBottle"), "bottle_0");
    // The daily tasks' own level is tapped on purpose, since it would otherwise open the tasks
    // window. Having no life comes first: neither that window nor the start window may appear.
    TapStep(tasks->drStartShowLevel);
    EXPECT_TRUE(Open("BuyLifeWindow"));
    EXPECT_FALSE(Open("StartLevelWindow"));
    EXPECT_EQ(tasks->shown, 0);
}

TEST_F(MapScreen, TheDailyTasksLevelOpensTheTasksWindowInstead) {
    Win(12);
    ShowMap(1);
    // The same tap as in the test before, now with lives left, so the tasks take the place of the
    // start window.
    TapStep(tasks->drStartShowLevel);
    EXPECT_EQ(tasks->shown, 1);
    EXPECT_FALSE(Open("StartLevelWindow"));
}

TEST_F(MapScreen, TheStartWindowsCloseShowsTheLevelAndComingBackHidesIt) {
    ShowMap(1);
    // The event is named after the start window's object and stands for its closing, which is what
    // hands over to the level screen.
    core::EventManager::TriggerEvent(scene(), "StartLevelWindow(Clone)");
    EXPECT_TRUE(level->activeSelf());
    // The real level screen hides the map as it deals; here the map is shown again over it.
    map->object().SetActive(false);
    // The level screen is hidden by the map becoming active, so the map must be switched off first
    // for this call to change anything.
    map->object().SetActive(true);
    Frames(1);
    EXPECT_FALSE(level->activeSelf());
}

TEST_F(MapScreen, TheBackKeyLeavesForTheLocationsUnlessAWindowIsOpen) {
    ShowMap(1);
    // An open popup keeps the back key from leaving the map. Once the flag is down, the same key
    // hides the map and its window container and shows the locations.
    core::GameManager::is_popup = true;
    Back();
    EXPECT_TRUE(map->object().activeSelf());
    core::GameManager::is_popup = false;
    Back();
    EXPECT_FALSE(map->object().activeSelf());
    EXPECT_TRUE(locations->object().activeSelf());
    EXPECT_FALSE(map->wndMapContainer->activeSelf());
}

TEST_F(MapScreen, BreakingTheChainsOpensEveryTestBlockAndPassesOverEmptyEntries) {
    auto& opener = scene().Create("OpenLevels").Add<OpenLevels>();
    engine::Object& block = scene().Create("Block");
    block.Add<engine::TapArea>(engine::Vec2{100, 100}).SetEnabled(false);
    engine::Object& face = block.AddChild("Face");
    face.Add<engine::Sprite>("chain_card");
    face.Add<engine::TapArea>(engine::Vec2{90, 90}).SetEnabled(false);
    // The empty reference comes first, so stopping at it instead of passing over it would leave
    // the real block closed.
    opener.blocks = {{}, block.ref()};
    opener.BreakChains();
    // Both tap areas started disabled. The block and its child each have to be enabled, and the
    // child's picture changes from the chain to the number card.
    EXPECT_TRUE(block.Get<engine::TapArea>()->enabled());
    EXPECT_EQ(face.Get<engine::Sprite>()->name, "but_numb_card");
    EXPECT_TRUE(face.Get<engine::TapArea>()->enabled());
}

}  // namespace
}  // namespace meta::testing
