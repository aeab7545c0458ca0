// The map's rules: where the fifty steps lie, how each looks for the stars won, and where the path scrolls.
#include "meta/map/map_path.h"

#include <gtest/gtest.h>

#include <array>

namespace meta {
namespace {

constexpr int STEPS = 50;

TEST(MapPath, FiftyStepsWindInRowsOfFiveFromTheTopLeft) {
    // Heights are measured from the middle of the path, so the first steps have positive y and the
    // last ones negative.
    EXPECT_EQ(PathHeight(STEPS), 8663);
    const std::vector<engine::Vec2> points = StepPoints(STEPS, PathHeight(STEPS));
    // An ASSERT, because the cases below index up to points[49] and must not run on a shorter
    // list.
    ASSERT_EQ(points.size(), 50u);
    const struct {
        int step;
        float x, y;
    } cases[] = {
        {1, -385, 4168}, {2, -115, 4018}, {3, 155, 4168},  {4, 425, 4018},   {5, 425, 3668},
        {6, 425, 3318},  {7, 155, 3168},  {9, -385, 3168}, {11, -385, 2468}, {50, -385, -3982},
    };
    // Columns lie 270 apart, from -385 to 425, and neighbours along a row differ by 150 in height.
    // Step 11 is back in the column of step 1, 4168 - 2468 = 1700 lower.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(c.step - 1)].x, c.x);
        EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(c.step - 1)].y, c.y);
    }
}

TEST(MapPath, WonLevelsStayPlayableTheLowestUnwonIsNextTheRestAreLocked) {
    std::array<int, 500> stars{};
    stars[0] = 3;
    stars[1] = 2;
    // Level 4 won out of order, level 3 not yet.
    stars[3] = 1;
    // The second argument is the number of levels before the location, so with 0 the entry
    // states[i] is level i + 1.
    const std::vector<StepState> states = StepStates(stars, 0, STEPS);
    EXPECT_EQ(states[0].look, StepLook::Won);
    EXPECT_EQ(states[1].stars, 2);
    // Level 3 is next although level 4 is already won: the lowest unwon level counts, not the one
    // after the highest win.
    EXPECT_EQ(states[2].look, StepLook::Next);
    EXPECT_TRUE(states[2].enabled && states[2].numberShown && !states[2].breadcrumbsDisabled);
    EXPECT_EQ(states[3].look, StepLook::Won);
    EXPECT_EQ(states[4].look, StepLook::Locked);
    EXPECT_FALSE(states[4].enabled || states[4].numberShown);
    EXPECT_TRUE(states[4].breadcrumbsDisabled);
}

TEST(MapPath, ANewPlayerHasOnlyLevelOneOpenAndALaterLocationItsOwnNext) {
    std::array<int, 500> stars{};
    const std::vector<StepState> fresh = StepStates(stars, 0, STEPS);
    EXPECT_EQ(fresh[0].look, StepLook::Next);
    for (std::size_t i = 1; i < fresh.size(); ++i)
        EXPECT_FALSE(fresh[i].enabled) << i + 1;
    // Location 3 opened while location 1 still has unwon levels.
    stars[99] = 1;
    // Starting at 100, the first entry is level 101. Next is chosen among the location's own
    // steps, so the unwon levels 1 to 99 do not lock it.
    const std::vector<StepState> third = StepStates(stars, 100, STEPS);
    EXPECT_EQ(third[0].look, StepLook::Next);
    EXPECT_TRUE(third[0].enabled);
}

TEST(MapPath, ScrollShowsTheTopTheBottomOrTheStepPastTheNextLevel) {
    const std::vector<engine::Vec2> points = StepPoints(STEPS, PathHeight(STEPS));
    std::vector<float> y;
    for (const auto& point : points)
        y.push_back(point.y);
    // What counts is next - start, the place within the location. Up to 9 the path rests at its
    // top, 3568, and from 41 at its bottom, -3382. Between them it takes the height of the
    // following step: 60 - 50 = 10 gives y[10], which is step 11. A next level beyond the
    // location, 120 - 50 = 70, also gives the bottom.
    const struct {
        int next, start;
        float expected;
    } cases[] = {
        {1, 0, 3568},   {9, 0, 3568},   {10, 0, y[10]},  {40, 0, y[40]},
        {41, 0, -3382}, {45, 0, -3382}, {60, 50, y[10]}, {120, 50, -3382},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        EXPECT_FLOAT_EQ(ScrollY(c.next, c.start, y), c.expected);
    }
}

TEST(MapPath, TheNextLevelIsTheFirstWithoutStarsOrStaysWhenAllAreWon) {
    std::array<int, 500> stars{};
    stars.fill(3);
    // With no unwon level left, the second argument comes back unchanged. Clearing index 120 then
    // gives level 121.
    EXPECT_EQ(NextLevel(stars, 500), 500);
    stars[120] = 0;
    EXPECT_EQ(NextLevel(stars, 500), 121);
}

}  // namespace
}  // namespace meta
