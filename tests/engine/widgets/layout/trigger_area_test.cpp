/*
 * Checks when a trigger area reports that a body has left it. Each test moves bodies by hand, runs
 * a frame after each move so that the area can compare them, and collects the names passed to
 * onExit. A report needs a body that was inside before and is wholly outside now, so the order of
 * places matters as much as the places themselves.
 */
#include <gmock/gmock.h>

#include "engine/widgets/layout/trigger_area.h"
#include "engine/widgets/layout/trigger_body.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using Triggers = WidgetTest;

TEST_F(Triggers, EachBodyThatLeavesIsReportedOnceAndOneNeverInsideNotAtAll) {
    Object& board = scene.Create("Board");
    board.SetLocalScale(2);
    std::vector<std::string> left;
    board.Add<TriggerArea>(Vec2{100, 100}).onExit.push_back([&](Object& body) { left.push_back(body.name()); });
    Object& ladybird = scene.Create("Ladybird");
    ladybird.Add<TriggerBody>(Vec2{20, 20});
    Object& stranger = scene.Create("Stranger");
    stranger.SetLocalPosition({500, 0, 0});
    stranger.Add<TriggerBody>();
    // The ladybird has to be found inside before it moves, or there would be nothing to leave.
    Frames(2);

    // Still touching at 105 (the area reaches 100 on the canvas, the body 10 either side); gone at 111.
    for (float x : {60.f, 105.f, 111.f, 200.f, 300.f}) {
        ladybird.SetLocalPosition({x, 0, 0});
        stranger.SetLocalPosition({x + 500, 0, 0});
        Frames(1);
    }
    EXPECT_THAT(left, ::testing::ElementsAre("Ladybird"));

    // Coming back in makes the body ready to be reported again, so a second way out adds a second
    // name.
    ladybird.SetLocalPosition({0, 0, 0});
    Frames(1);
    ladybird.SetLocalPosition({0, -300, 0});
    Frames(2);
    EXPECT_THAT(left, ::testing::ElementsAre("Ladybird", "Ladybird"));
}

TEST_F(Triggers, ATurnedBodyKeepsItsSizeAndLeavesOnlyWhenItIsOutside) {
    Object& board = scene.Create("Board");
    std::vector<std::string> left;
    board.Add<TriggerArea>(Vec2{100, 100}).onExit.push_back([&](Object& body) { left.push_back(body.name()); });
    Object& ladybird = scene.Create("Ladybird");
    ladybird.Add<TriggerBody>(Vec2{40, 40});
    Frames(1);
    // Its edge still reaches the board at 65 beside it or above it, whichever way it is turned.
    for (Vec3 at : {Vec3{65, 0, 0}, Vec3{0, 65, 0}})
        for (float degrees : {0.f, 30.f, 45.f, -30.f, -45.f, 90.f}) {
            ladybird.SetLocalPosition(at);
            ladybird.SetLocalRotation(degrees);
            Frames(1);
        }
    EXPECT_TRUE(left.empty());
    // The loop ended at 90 degrees, where the body again reaches 20: its edge is at 55, beyond the
    // 50 of the area.
    ladybird.SetLocalPosition({0, 75, 0});
    Frames(1);
    EXPECT_THAT(left, ::testing::ElementsAre("Ladybird"));
}

}  // namespace
}  // namespace engine::testing
