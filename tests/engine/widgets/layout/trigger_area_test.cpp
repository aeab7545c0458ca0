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
    Frames(2);

    // Still touching at 105 (the area reaches 100 on the canvas, the body 10 either side); gone at 111.
    for (float x : {60.f, 105.f, 111.f, 200.f, 300.f}) {
        ladybird.SetLocalPosition({x, 0, 0});
        stranger.SetLocalPosition({x + 500, 0, 0});
        Frames(1);
    }
    EXPECT_THAT(left, ::testing::ElementsAre("Ladybird"));

    ladybird.SetLocalPosition({0, 0, 0});
    Frames(1);
    ladybird.SetLocalPosition({0, -300, 0});
    Frames(2);
    EXPECT_THAT(left, ::testing::ElementsAre("Ladybird", "Ladybird"));
}

}  // namespace
}  // namespace engine::testing
