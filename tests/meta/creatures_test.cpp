// The creatures over the maps: the first flight after a second, later ones at random intervals along a random
// path, and a restart that drops a flight under way; and the board's ladybirds, which turn the short way to their
// heading and go after seven seconds or as soon as they leave the board.
#include <gtest/gtest.h>

#include <cmath>

#include "core/menu/shell_fixture.h"
#include "engine/widgets/layout/trigger_area.h"
#include "engine/widgets/layout/trigger_body.h"
#include "meta/creatures/eagle.h"
#include "meta/creatures/ledy_bird_conttroller.h"

namespace meta::testing {
namespace {

class Creatures : public core::testing::ShellTest {
  protected:
    template <class Kind>
    Kind& Make(std::vector<Track> tracks) {
        engine::Object& object = scene().Create("Creature");
        object.SetActive(false);
        Kind& creature = object.Add<Kind>();
        creature.tracks = std::move(tracks);
        object.SetActive(true);
        return creature;
    }
    static Track Across(float y) { return {{-8, y, 1}, {8, y, 1}, {1, 1, 1}, {2, 2, 1}, {0, 0, 10}}; }
};

TEST_F(Creatures, ABirdWaitsASecondThenFliesItsOnlyPathForTenSeconds) {
    Eagle& gull = Make<Eagle>({Across(3)});
    Frames(2);
    EXPECT_FLOAT_EQ(gull.object().localPosition().x, -10);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(gull.object().localRotation(), 10);
    RunFor(5);
    EXPECT_NEAR(gull.object().localPosition().x, 0, 1.0);
    EXPECT_FLOAT_EQ(gull.object().localPosition().y, 3);
    RunFor(5);
    // Parked at the first path's start until the next flight, 10 to 19 s after this one began.
    EXPECT_FLOAT_EQ(gull.object().localPosition().x, -8);
    RunFor(8.5);
    EXPECT_NEAR(gull.object().localPosition().x, -8, 2.0);
}

TEST_F(Creatures, ARestartDropsTheFlightAndWaitsAgainAtTheWaitingPoint) {
    Bat& bat = Make<Bat>({Across(1), Across(-1)});
    RunFor(3);
    ASSERT_GT(bat.object().localPosition().x, -8);
    bat.EagleActivate();
    EXPECT_FLOAT_EQ(bat.object().localPosition().x, -14.55f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bat.object().localPosition().x, -14.55f);
    RunFor(0.6);
    EXPECT_LT(bat.object().localPosition().x, 8);
    EXPECT_GT(bat.object().localPosition().x, -8.5f);
}

class Ladybirds : public core::testing::ShellTest {
  protected:
    Ladybirds() {
        engine::Object& board = scene().Create("LevelArea");
        board.SetTag(std::string(LedyBirdConttroller::LEVEL_AREA_TAG));
        board.Add<engine::TriggerArea>(engine::Vec2{100, 100});
    }
    engine::Object& Ladybird(engine::Vec3 at, float scale) {
        engine::Object& bird = scene().Create("Ladybird");
        bird.SetLocalPosition(at);
        bird.SetLocalScale(scale);
        bird.Add<engine::TriggerBody>(engine::Vec2{0.2f, 0.2f});
        bird.Add<LedyBirdConttroller>();
        return bird;
    }
    static float Degrees(float rotation) { return std::fmod(std::fmod(rotation, 360.f) + 360.f, 360.f); }
};

TEST_F(Ladybirds, OneThatStaysOnTheBoardGoesAfterSevenSecondsOneThatCrawlsOffGoesAtOnce) {
    const std::weak_ptr<engine::Object> staying = Ladybird({0, 0, 0}, 1).weak_from_this();
    const std::weak_ptr<engine::Object> leaving = Ladybird({45, 0, 0}, 250).weak_from_this();
    RunFor(3);
    EXPECT_TRUE(leaving.expired());
    ASSERT_FALSE(staying.expired());
    RunFor(3.8);
    EXPECT_FALSE(staying.expired());
    RunFor(0.4);
    EXPECT_TRUE(staying.expired());
    // The board holds one listener for all its ladybirds, however many came and went.
    EXPECT_EQ(scene().FindWithTag(LedyBirdConttroller::LEVEL_AREA_TAG)->Get<engine::TriggerArea>()->onExit.size(), 1U);
}

TEST_F(Ladybirds, TurnTheShortWayToTheirHeading) {
    engine::Object& bird = Ladybird({0, 0, 0}, 1);
    Frames(1);
    auto& crawl = *bird.Get<LedyBirdConttroller>();
    for (const float heading : {300.f, 60.f}) {
        SCOPED_TRACE(heading);
        bird.SetLocalRotation(0);
        crawl.heading = heading;
        Frames(10);
        // Each frame turns a twentieth of what is left of the 60 degrees: ten frames leave about 36 of them.
        EXPECT_NEAR(Degrees(bird.localRotation()), heading == 300.f ? 336 : 24, 1);
    }
}

}  // namespace
}  // namespace meta::testing
