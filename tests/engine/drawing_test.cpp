/*
 * Builds small scenes, runs them frame by frame and checks the draw list that each frame leaves,
 * along with the taps and hit tests that follow the same tree. Small drawables push commands
 * filled from the context the walk hands them, so the names, order and values in the list show how
 * the tree was walked. Changes to the tree are made between frames, or in one test during a draw,
 * and are read back after the next frame. The change report is checked against the list drawn
 * before, across frames without drawing too.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/drawable.h"
#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

using Drawing = EngineTest;

/// Draws one command named after its object, with the alpha it was given.
class Mark : public Drawable {
  public:
    // The colour is plain white, so the command's alpha is exactly what the walk multiplied
    // together, and the name in the image field lets a test read the order from the list.
    void Draw(DrawList& list, const DrawContext& context) const override {
        DrawCommand command;
        command.image = object().name();
        command.centre = context.position;
        command.color = WHITE.WithAlpha(context.alpha);
        command.clipped = context.clipped;
        command.clip = context.clip;
        list.push_back(command);
    }
};

// Adds to a counter owned by the test, which must stay alive for as long as clicks can arrive. The
// pointer is used without a null check.
class Clicks : public Component {
  public:
    int* count;
    explicit Clicks(int* c) : count(c) {}
    void OnClick() override { ++*count; }
};

// Reduces a list to its images in drawing order, repeats included.
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& command : list)
        names.push_back(command.image);
    return names;
}

// Panel depth outranks object depth: b-high at depth 9 is drawn before f-low at depth 1, because
// its panel is at 0 and the other at 5. The objects are created in mixed order, so creation order
// alone would not give the expected list.
TEST_F(Drawing, GoesByPanelThenDepthAndAlphaMultipliesDownTheTree) {
    Object& back = scene.Create("BackPanel");
    back.Add<Panel>().panelDepth = 0;
    Object& front = scene.Create("FrontPanel");
    front.Add<Panel>().panelDepth = 5;
    front.SetAlpha(0.5f);
    for (auto [parent, name, depth] :
         {std::tuple{&front, "f-low", 1}, {&back, "b-high", 9}, {&back, "b-low", 2}, {&front, "f-high", 3}}) {
        Object& o = parent->AddChild(name);
        o.SetDepth(depth);
        o.Add<Mark>();
    }
    front.FindChild("f-high")->SetAlpha(0.5f);
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("b-low", "b-high", "f-low", "f-high"));
    // The last command is f-high: 0.5 from its panel's object times 0.5 of its own gives 0.25.
    EXPECT_FLOAT_EQ(scene.drawList()[3].color.a, 0.25f);
}

TEST_F(Drawing, TheOrderFollowsEachChangeFromFrameToFrameAndEachScenesOwnObjects) {
    // Makes a root with one marked child for each pair, in the order given, which decides between
    // children of equal depth.
    const auto marked = [](Scene& in, std::initializer_list<std::pair<const char*, int>> depths) {
        std::vector<Object*> made;
        Object& root = in.Create("Root");
        for (const auto& [name, depth] : depths) {
            Object& object = root.AddChild(name);
            object.SetDepth(depth);
            object.Add<Mark>();
            made.push_back(&object);
        }
        return made;
    };
    const auto marks = marked(scene, {{"a", 0}, {"b", 0}, {"c", 0}});
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("a", "b", "c"));
    marks[0]->SetDepth(5);
    // Two frames, so that the new order is also seen to hold in a frame where nothing changed.
    Frames(2);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("b", "c", "a"));
    marks[1]->SetActive(false);
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("c", "a"));
    // The sibling order changes while b is inactive and must count once it is back. The children
    // become a, c, b; c and b share depth 0 and a is at 5, so the list reads c, b, a.
    marks[1]->SetSiblingIndex(2);
    marks[1]->SetActive(true);
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("c", "b", "a"));
    // Another scene with a tree of the same shape draws its own objects in its own order.
    Scene other(assets);
    marked(other, {{"x", 0}, {"y", -1}, {"z", 0}});
    other.Frame(FRAME);
    EXPECT_THAT(Names(other.drawList()), ::testing::ElementsAre("y", "x", "z"));
    Scene same(assets);
    marked(same, {{"p", 5}, {"q", 0}, {"r", 0}});
    same.Frame(FRAME);
    EXPECT_THAT(Names(same.drawList()), ::testing::ElementsAre("q", "r", "p"));
    // The first scene is drawn again after the other two, to show that their orders have not
    // leaked into its own.
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("c", "b", "a"));
}

/// Draws where its object is on the canvas, at the object's scale and turn.
class Placed : public Drawable {
  public:
    // Hands on the placement the walk arrived at, so that it can be compared with what the object
    // reports about itself.
    void Draw(DrawList& list, const DrawContext& context) const override {
        DrawCommand command;
        command.centre = context.position;
        command.size = context.scale;
        command.rotation = context.rotation;
        list.push_back(command);
    }
};

// The turns and uneven scales at two levels make the order of combining them matter: a walk that
// scaled and turned in the wrong order would put the card elsewhere. The comparisons are exact,
// without a tolerance, so the walk and the object's own getters must arrive at the very same
// floats.
TEST_F(Drawing, ADeepObjectIsDrawnWhereItIsUnderTurnedAndScaledParents) {
    Object& table = scene.Create("Table");
    table.SetLocalPosition({40, -30, 0});
    table.SetLocalRotation(30);
    table.SetLocalScale({2, 0.5f, 1});
    Object& stack = table.AddChild("Stack");
    stack.SetLocalPosition({15, 25, 0});
    stack.SetLocalRotation(-75);
    stack.SetLocalScale({1.5f, 3, 1});
    Object& card = stack.AddChild("Card");
    card.SetLocalPosition({-7, 11, 0});
    card.SetLocalScale({0.8f, 1.25f, 1});
    card.Add<Placed>();
    Frames(1);
    ASSERT_EQ(scene.drawList().size(), 1u);
    const DrawCommand& drawn = scene.drawList()[0];
    EXPECT_EQ(drawn.centre.x, card.position().x);
    EXPECT_EQ(drawn.centre.y, card.position().y);
    EXPECT_EQ(drawn.size.x, card.lossyScale().x);
    EXPECT_EQ(drawn.size.y, card.lossyScale().y);
    EXPECT_EQ(drawn.rotation, card.rotation());
}

// The first frame counts as a change, having no earlier drawing to match. After that, moving an
// object by one unit is enough, even though the list keeps its length and names.
TEST_F(Drawing, AnUnchangedFrameIsReportedAsSuch) {
    scene.Create("Still").Add<Mark>();
    Frames(1);
    EXPECT_TRUE(scene.drawChanged());
    Frames(1);
    EXPECT_FALSE(scene.drawChanged());
    scene.Find("Still")->SetLocalPosition({1, 0, 0});
    Frames(1);
    EXPECT_TRUE(scene.drawChanged());
}

/// Draws a row of marks: the second turned by `turn`, the last named `last`.
class Row : public Drawable {
  public:
    int count = 3;
    float turn = 0;
    std::string last = "end";
    // The name and the turn are chosen separately. With a count of 2 the second mark is also the
    // last, so it carries both `last` and `turn`; with a count of 0 nothing is drawn.
    void Draw(DrawList& list, const DrawContext& context) const override {
        for (int i = 0; i < count; ++i) {
            DrawCommand command;
            command.image = i == count - 1 ? last : "mark" + std::to_string(i);
            command.centre = context.position + Vec2{static_cast<float>(i), 0};
            command.rotation = i == 1 ? turn : 0;
            list.push_back(std::move(command));
        }
    }
};

// The steps build on each other: each change is applied to the state the earlier ones left, so
// moving or removing a row alters what the later rows should expect. The table covers changes in
// the middle, in length and at the end of the list, where a comparison that stops early would miss
// them.
TEST_F(Drawing, EachFramesListIsWhatItDrewAndAChangeAnywhereInItIsTold) {
    Object& object = scene.Create("Row");
    Row& row = object.Add<Row>();
    Object& tail = scene.Create("Tail");
    tail.Add<Mark>();
    constexpr float NAN_TURN = std::numeric_limits<float>::quiet_NaN();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool changed;
        std::vector<std::string> names;
    };
    const std::vector<Step> steps{
        {"the first frame", [] {}, true, {"mark0", "mark1", "end", "Tail"}},
        {"nothing", [] {}, false, {"mark0", "mark1", "end", "Tail"}},
        {"a command in the middle", [&] { row.turn = 5; }, true, {"mark0", "mark1", "end", "Tail"}},
        {"a name", [&] { row.last = "stop"; }, true, {"mark0", "mark1", "stop", "Tail"}},
        {"one command fewer", [&] { row.count = 2; }, true, {"mark0", "stop", "Tail"}},
        {"one more again", [&] { row.count = 3; }, true, {"mark0", "mark1", "stop", "Tail"}},
        {"the last object's drawable off",
         [&] { tail.Get<Mark>()->SetEnabled(false); },
         true,
         {"mark0", "mark1", "stop"}},
        {"and on", [&] { tail.Get<Mark>()->SetEnabled(true); }, true, {"mark0", "mark1", "stop", "Tail"}},
        {"the last object moved",
         [&] {
             // Only the position changes here, so the names stay the same and the change must be
             // found in the command's centre.
             tail.SetLocalPosition({0, 1, 0});
         },
         true,
         {"mark0", "mark1", "stop", "Tail"}},
        // A zero of the other sign is equal, and the list holds this frame's; a NaN is never equal, so it is a change
        // in every frame.
        {"a turn of zero", [&] { row.turn = 0; }, true, {"mark0", "mark1", "stop", "Tail"}},
        {"the same zero of the other sign", [&] { row.turn = -0.f; }, false, {"mark0", "mark1", "stop", "Tail"}},
        {"a NaN", [&] { row.turn = NAN_TURN; }, true, {"mark0", "mark1", "stop", "Tail"}},
        {"the NaN again", [] {}, true, {"mark0", "mark1", "stop", "Tail"}},
        {"a number again", [&] { row.turn = 0; }, true, {"mark0", "mark1", "stop", "Tail"}},
        {"the row off", [&] { row.SetEnabled(false); }, true, {"Tail"}},
        {"nothing drawn but the tail", [] {}, false, {"Tail"}},
    };
    for (const Step& step : steps) {
        step.change();
        Frames(1);
        // The step's label is added to the message, since the line number is the same for the
        // whole table.
        EXPECT_EQ(scene.drawChanged(), step.changed) << step.what;
        EXPECT_EQ(Names(scene.drawList()), step.names) << step.what;
        // Index 3 is the tail only when all three marks and the tail are drawn. With the tail off,
        // the row cut to two or the row off, the list is shorter and the checks by index are
        // skipped.
        if (scene.drawList().size() < 4) continue;
        const DrawCommand& turned = scene.drawList()[1];
        // A NaN compares unequal even to itself, so an equality check would fail here although the
        // right value was drawn.
        if (std::isnan(row.turn)) {
            EXPECT_TRUE(std::isnan(turned.rotation)) << step.what;
        } else {
            EXPECT_EQ(turned.rotation, row.turn) << step.what;
            // 0 and -0 compare equal, so the sign is asked for separately. In the -0 step no
            // change is reported, yet the list must hold the new -0 and not keep the old command.
            EXPECT_EQ(std::signbit(turned.rotation), std::signbit(row.turn)) << step.what;
        }
        EXPECT_EQ(scene.drawList()[3].centre.y, tail.localPosition().y) << step.what;
    }
}

// While drawing is off the list is empty and no change is reported, but the last drawn list still
// serves as the comparison. Turning drawing back on is therefore no change in itself, and a move
// made meanwhile is reported in the first frame drawn again.
TEST_F(Drawing, ASceneNotDrawingListsNothingAndOnceDrawingAgainTellsAChangeFromTheLastList) {
    Object& still = scene.Create("Still");
    still.Add<Mark>();
    Frames(1);
    scene.SetDrawing(false);
    Frames(1);
    EXPECT_TRUE(scene.drawList().empty());
    EXPECT_FALSE(scene.drawChanged());
    scene.SetDrawing(true);
    Frames(1);
    ASSERT_EQ(scene.drawList().size(), 1u);
    EXPECT_FALSE(scene.drawChanged());
    scene.SetDrawing(false);
    // Moved while drawing is off: the frame below stays silent about it, and the one after drawing
    // resumes reports it.
    still.SetLocalPosition({1, 0, 0});
    Frames(1);
    EXPECT_FALSE(scene.drawChanged());
    scene.SetDrawing(true);
    Frames(1);
    EXPECT_TRUE(scene.drawChanged());
    EXPECT_EQ(scene.drawList().front().centre.x, still.position().x);
}

// Both areas cover the origin, with the upper one at depth 10. The first tap goes to it alone;
// with its alpha at 0, and later with its area disabled, the tap falls through to the lower one.
// The counts end at 1 above and 2 below, so no tap was delivered twice.
TEST_F(Drawing, ATapGoesToTheTopmostAreaOnlyAndAnInvisibleAreaTakesNone) {
    int below = 0, above = 0;
    Object& lower = scene.Create("Lower");
    lower.Add<TapArea>(Vec2{200, 200});
    lower.Add<Clicks>(&below);
    Object& upper = scene.Create("Upper");
    upper.SetDepth(10);
    upper.Add<TapArea>(Vec2{200, 200});
    upper.Add<Clicks>(&above);
    auto tap = [&] {
        scene.PointerDown({0, 0});
        scene.PointerUp({0, 0});
        Frames(1);
    };
    tap();
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    upper.SetAlpha(0);
    tap();
    EXPECT_EQ(below, 1);
    // The alpha is restored first, so that the disabled area is the one remaining reason for the
    // tap to pass through.
    upper.SetAlpha(1);
    upper.Get<TapArea>()->SetEnabled(false);
    tap();
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 1);
}

TEST_F(Drawing, AClippingPanelHidesTapsOutsideItsRectangle) {
    int clicks = 0;
    Object& view = scene.Create("View");
    auto& panel = view.Add<Panel>();
    panel.clip = true;
    // The rectangle spans -50 to 50 on both axes. At y = 150 the item covers the tapped point but
    // lies outside the clip, so nothing is hit; at y = 20 the same item is found. No frame runs
    // between the move and the second test, so the hit test has to read the tree as it stands.
    panel.clipRect = Rect::Around({}, {100, 100});
    Object& item = view.AddChild("Item");
    item.SetLocalPosition({0, 150, 0});
    item.Add<TapArea>(Vec2{100, 100});
    item.Add<Clicks>(&clicks);
    EXPECT_EQ(scene.HitTest({0, 150}), nullptr);
    item.SetLocalPosition({0, 20, 0});
    EXPECT_EQ(scene.HitTest({0, 20}), item.Get<TapArea>());
}

/// Draws a mark named after its object, and runs what it is given as it draws.
class Busy : public Drawable {
  public:
    std::function<void()> onDraw;
    // Its own command is pushed before the callback runs, so it precedes whatever the callback
    // causes to be drawn.
    void Draw(DrawList& list, const DrawContext& context) const override {
        DrawCommand command;
        command.image = object().name();
        command.centre = context.position;
        list.push_back(command);
        if (onDraw) onDraw();
    }
};

// Drives one tree through a chain of changes, with the list checked after every frame. The shelf
// is created after the root, so at equal depth its content comes last: moving a onto it turns c,
// a, b into c, b, a. A child is drawn after its parent and before the parent's next sibling, which
// puts d between b and bare.
TEST_F(Drawing, TheWalkFollowsEveryChangeToTheTreeBetweenFrames) {
    Object& root = scene.Create("Root");
    std::vector<Object*> marks;
    for (const char* name : {"a", "b", "c"}) {
        marks.push_back(&root.AddChild(name));
        marks.back()->Add<Mark>();
    }
    Object& a = *marks[0];
    Object& b = *marks[1];
    Object& c = *marks[2];
    // Has no drawable at first, so it is missing from the list until a later step adds a mark to
    // it.
    Object& bare = root.AddChild("bare");
    Object& shelf = scene.Create("Shelf");
    shelf.SetLocalPosition({100, 0, 0});
    shelf.SetAlpha(0.5f);
    // Filled in by the step that adds the panel. The steps after it use the pointer, so they
    // cannot be moved ahead of that one.
    Panel* panel = nullptr;
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps{
        {[] {}, {"a", "b", "c"}},
        {[&] { b.SetActive(false); }, {"a", "c"}},
        {[&] { b.SetActive(true); }, {"a", "b", "c"}},
        {[&] { root.SetActive(false); }, {}},
        {[&] { root.SetActive(true); }, {"a", "b", "c"}},
        {[&] { c.SetSiblingIndex(0); }, {"c", "a", "b"}},
        {[&] { a.SetParent(&shelf, false); }, {"c", "b", "a"}},
        {[&] { c.Get<Mark>()->SetEnabled(false); }, {"b", "a"}},
        {[&] { c.Get<Mark>()->SetEnabled(true); }, {"c", "b", "a"}},
        {[&] { bare.Add<Mark>(); }, {"c", "b", "bare", "a"}},
        {[&] { b.SetDepth(-1); }, {"b", "c", "bare", "a"}},
        {[&] { b.SetDepth(0); }, {"c", "b", "bare", "a"}},
        // A panel on the shelf, first below the root's and then above; switched off, the shelf draws by depth.
        {[&] { panel = &shelf.Add<Panel>(); }, {"c", "b", "bare", "a"}},
        {[&] { panel->panelDepth = -1; }, {"a", "c", "b", "bare"}},
        {[&] { panel->SetEnabled(false); }, {"c", "b", "bare", "a"}},
        {[&] { panel->SetEnabled(true); }, {"a", "c", "b", "bare"}},
        {[&] { c.Destroy(); }, {"a", "c", "b", "bare"}},
        {[] {}, {"a", "b", "bare"}},
        {[&] { b.AddChild("d").Add<Mark>(); }, {"a", "b", "d", "bare"}},
    };
    // The destroyed c is still listed in the frame right after Destroy and gone in the next, which
    // is why that step is followed by one that changes nothing.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        Frames(1);
        EXPECT_EQ(Names(scene.drawList()), steps[i].second) << "after change " << i;
    }
    // What moved to the shelf is drawn where the shelf puts it, at the shelf's alpha.
    ASSERT_EQ(scene.drawList().front().image, "a");
    // The object kept its local position of zero when it was moved under the shelf, so it is drawn
    // at the shelf's own x of 100.
    EXPECT_FLOAT_EQ(scene.drawList().front().centre.x, 100);
    EXPECT_FLOAT_EQ(scene.drawList().front().color.a, 0.5f);
    // A clip switched on, moved and switched off in later frames.
    panel->clipRect = Rect::Around({}, {10, 10});
    panel->clip = true;
    Frames(1);
    EXPECT_TRUE(scene.drawList().front().clipped);
    // The clip rectangle moves with its panel: 10 wide around the shelf at x = 100 gives a left
    // edge of 95, and at 200 it gives 195.
    EXPECT_FLOAT_EQ(scene.drawList().front().clip.x, 95);
    shelf.SetLocalPosition({200, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(scene.drawList().front().clip.x, 195);
    EXPECT_FLOAT_EQ(scene.drawList().front().centre.x, 200);
    panel->clip = false;
    Frames(1);
    EXPECT_FALSE(scene.drawList().front().clipped);
}

// Adds drawables in the middle of the walk. In that frame the mark on "later" is drawn and the
// second one on "first" is not, which gives first, later, last; the next frame lists "first"
// twice. The walk has to survive components being added to the very object it is drawing.
TEST_F(Drawing, WhatADrawAddsIsDrawnWhereTheWalkHasNotYetBeen) {
    Object& first = scene.Create("first");
    auto& busy = first.Add<Busy>();
    Object& later = scene.Create("later");
    scene.Create("last").Add<Mark>();
    Frames(1);
    int draws = 0;
    busy.onDraw = [&] {
        // The marks are added on the first call alone; without this, every frame would add two
        // more and the last list would not hold.
        if (draws++ > 0) return;
        first.Add<Mark>();  // its own object is past: drawn from the next frame
        later.Add<Mark>();  // still to come in this frame's walk
    };
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("first", "later", "last"));
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("first", "first", "later", "last"));
}

}  // namespace
}  // namespace engine::testing
