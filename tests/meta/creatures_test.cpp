// The creatures over the maps: the first flight after a second, later ones at random intervals along a random
// path, and a restart that drops a flight under way.
#include "meta/creatures/eagle.h"

#include <gtest/gtest.h>

#include "core/menu/shell_fixture.h"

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

}  // namespace
}  // namespace meta::testing
