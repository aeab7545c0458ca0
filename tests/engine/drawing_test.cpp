#include <gmock/gmock.h>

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
    void Draw(DrawList& list, const DrawContext& context) const override {
        DrawCommand command;
        command.image = object().name();
        command.centre = context.position;
        command.color = WHITE.WithAlpha(context.alpha);
        list.push_back(command);
    }
};

class Clicks : public Component {
  public:
    int* count;
    explicit Clicks(int* c) : count(c) {}
    void OnClick() override { ++*count; }
};

std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& command : list)
        names.push_back(command.image);
    return names;
}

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
    EXPECT_FLOAT_EQ(scene.drawList()[3].color.a, 0.25f);
}

TEST_F(Drawing, TheOrderFollowsEachChangeFromFrameToFrameAndEachScenesOwnObjects) {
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
    Frames(2);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("b", "c", "a"));
    marks[1]->SetActive(false);
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("c", "a"));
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
    Frames(1);
    EXPECT_THAT(Names(scene.drawList()), ::testing::ElementsAre("c", "b", "a"));
}

/// Draws where its object is on the canvas, at the object's scale and turn.
class Placed : public Drawable {
  public:
    void Draw(DrawList& list, const DrawContext& context) const override {
        DrawCommand command;
        command.centre = context.position;
        command.size = context.scale;
        command.rotation = context.rotation;
        list.push_back(command);
    }
};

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
    still.SetLocalPosition({1, 0, 0});
    Frames(1);
    EXPECT_FALSE(scene.drawChanged());
    scene.SetDrawing(true);
    Frames(1);
    EXPECT_TRUE(scene.drawChanged());
    EXPECT_EQ(scene.drawList().front().centre.x, still.position().x);
}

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
    panel.clipRect = Rect::Around({}, {100, 100});
    Object& item = view.AddChild("Item");
    item.SetLocalPosition({0, 150, 0});
    item.Add<TapArea>(Vec2{100, 100});
    item.Add<Clicks>(&clicks);
    EXPECT_EQ(scene.HitTest({0, 150}), nullptr);
    item.SetLocalPosition({0, 20, 0});
    EXPECT_EQ(scene.HitTest({0, 20}), item.Get<TapArea>());
}

}  // namespace
}  // namespace engine::testing
