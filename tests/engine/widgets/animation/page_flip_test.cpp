/*
 * Turns a page whose amount falls from 100 to 0 and checks the callbacks placed along the way, and
 * the width drawn for a given amount. Thresholds are passed in falling order, several of them in
 * one step when a frame is long, and a callback may start the turn again from within that step.
 */
#include <gmock/gmock.h>

#include "engine/widgets/animation/page_flip.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using PageFlips = WidgetTest;

TEST_F(PageFlips, CallEachThresholdOnceInOrderAtAnyFrameRate) {
    for (double frame : {1.0 / 60, 1.0 / 5, 1.0}) {
        SCOPED_TRACE(frame);
        Object& card = scene.Create("RotationCard");
        PageFlip& flip = card.Add<PageFlip>();
        flip.image = "CardBack";
        std::vector<std::string> passed;
        // The loop variable is captured by value, since the callback runs after the loop has
        // ended; the list is captured by reference and outlives the card.
        for (float at : {98.f, 50.f, 45.f, 0.f})
            flip.thresholds.push_back({at, [&passed, at] { passed.push_back(fmt::format("{}", at)); }});
        flip.Play();
        // Three seconds of frames at any rate: about 180, 15 or 3 of them.
        for (int i = 0; i < 3.0 / frame; ++i)
            scene.Frame(frame);
        EXPECT_THAT(passed, ::testing::ElementsAre("98", "50", "45", "0"));
        EXPECT_FALSE(flip.isPlaying());
        EXPECT_EQ(flip.amount(), 0);
        // The extra frame removes this card before the next rate creates its own.
        card.Destroy();
        scene.Frame(frame);
    }
}

TEST_F(PageFlips, AThresholdThatRestartsTheTurnEndsTheStepAndTheTurnRunsAgain) {
    Object& card = scene.Create("RotationCard");
    PageFlip& flip = card.Add<PageFlip>();
    int ends = 0, edges = 0;
    flip.thresholds = {{50, [&] { ++edges; }}, {0, [&] {
                                                    // Restarts on the first end only. The first long
                                                    // frame leaves both counts at 1 and the page flat
                                                    // again, and the second brings both to 2.
                                                    if (++ends == 1) flip.Play();
                                                }}};
    flip.Play();
    scene.Frame(1.0);  // passes both thresholds in one frame, and the second restarts the turn
    EXPECT_TRUE(flip.isPlaying());
    EXPECT_EQ(flip.amount(), PageFlip::FLAT);
    scene.Frame(1.0);
    EXPECT_EQ(edges, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(flip.isPlaying());
}

TEST_F(PageFlips, ThePageNarrowsToItsEdgeHalfWay) {
    Object& card = scene.Create("RotationCard");
    PageFlip& flip = card.Add<PageFlip>();
    flip.image = "CardBack";
    // The width is 118 times the distance of the amount from 50, divided by 50: at 75 that is 118
    // * 25 / 50 = 59. A page seen on its edge may draw no sprite, which counts as width 0.
    const struct { float amount, width; } cases[] = {{100, 118}, {75, 59}, {50, 0}, {25, 59}, {0, 118}};
    for (const auto& c : cases) {
        flip.SetAmount(c.amount);
        Frames(1);
        const auto sprites = Drawn(DrawCommand::Kind::Sprite);
        EXPECT_FLOAT_EQ(sprites.empty() ? 0 : sprites[0].size.x, c.width) << c.amount;
    }
}

}  // namespace
}  // namespace engine::testing
