/*
 * Checks in which order and in which frame a Scene calls its components, and what its lookups find
 * as objects are switched, moved, renamed and destroyed. A test builds a small tree, often clears
 * the noted calls to drop those made while building, runs frames and compares the list with the
 * sequence expected. Hooks such as onUpdate make changes inside a running round, where other rules
 * hold than between frames. The component classes declared between the tests do what a Recorder
 * cannot: act during destruction, stand behind an interface, or have just some of the rounds.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "engine/static_reset.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Lifecycle = EngineTest;

TEST_F(Lifecycle, ATemplateIsBuiltInactiveThenActivatesParentsFirstAfterSettlingTheSubtree) {
    const Template window{"Window", [this](Object& root) {
                              root.Add<Recorder>(events, "root");
                              Object& child = root.AddChild("Child");
                              auto& recorder = child.Add<Recorder>(events, "child");
                              // The parent's handler already sees its child active.
                              (void)recorder;
                          }};
    Object& made = scene.Instantiate(window);
    EXPECT_EQ(made.name(), "Window(Clone)");
    // The clone is inactive, so not even Awake has run. That leaves time to attach the onEnable
    // hook below before the first activation.
    EXPECT_TRUE(events.empty());
    bool childActiveWhenParentEnabled = false;
    made.Get<Recorder>()->onEnable = [&] {
        childActiveWhenParentEnabled = made.FindChild("Child")->activeInHierarchy();
    };
    made.SetActive(true);
    EXPECT_TRUE(childActiveWhenParentEnabled);
    // Awake and OnEnable come as a pair for one component before the walk goes down to the child,
    // although the child already counts as active by then.
    EXPECT_THAT(events, ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));

    events.clear();
    made.SetActive(false);
    made.SetActive(true);
    // Awake belongs to the first activation alone, so switching off and on again brings just the
    // disable and enable calls.
    EXPECT_THAT(events, ElementsAre("root.OnDisable", "child.OnDisable", "root.OnEnable", "child.OnEnable"));
}

TEST_F(Lifecycle, AnEnableHandlerThatDeactivatesItsOwnObjectLeavesTheSubtreeConsistent) {
    Object& parent = scene.Create("Parent");
    // Switched off before the recorder is added. On an active object Awake and OnEnable would run
    // inside Add, before the hook could be set.
    parent.SetActive(false);
    auto& own = parent.Add<Recorder>(events, "parent");
    parent.AddChild("Child").Add<Recorder>(events, "child");
    own.onEnable = [&] { parent.SetActive(false); };
    parent.SetActive(true);
    // The child appears nowhere, not even with Awake: its parent was off again before the
    // activation reached it.
    EXPECT_THAT(events, ElementsAre("parent.Awake", "parent.OnEnable", "parent.OnDisable"));
    EXPECT_FALSE(parent.activeInHierarchy());
    EXPECT_FALSE(parent.FindChild("Child")->activeInHierarchy());
    Frames(2);
    EXPECT_EQ(events.size(), 3u);  // neither starts nor updates while off
}

TEST_F(Lifecycle, StartRunsAtTheNextFrameAndTheFirstUpdateComesAFrameAfterEnabling) {
    Object& screen = scene.Create("Screen");
    auto& opener = screen.Add<Recorder>(events, "screen");
    // Takes the screen through its own Start and first Update, so that the lists below hold just
    // what opening the popup causes.
    Frames(1);
    events.clear();
    // The screen opens a window during its update: the window's first update is in the next frame.
    opener.onUpdate = [&] {
        // The hook runs in each later frame too; without this check each of them would add another
        // popup.
        if (scene.Find("Popup")) return;
        scene.Create("Popup").Add<Recorder>(events, "popup");
    };
    Frames(1);
    EXPECT_THAT(events, ElementsAre("screen.Update", "popup.Awake", "popup.OnEnable"));
    events.clear();
    Frames(1);
    // Pending starts run before the update round, so popup.Start precedes screen.Update although
    // the screen comes first in the tree.
    EXPECT_THAT(events, ElementsAre("popup.Start", "screen.Update", "popup.Update"));
}

TEST_F(Lifecycle, WhatAnUpdateSwitchesOnUpdatesFromTheNextFrameAndWhatItSwitchesOffAtOnceStops) {
    auto& switcher = scene.Create("A").Add<Recorder>(events, "a");
    auto& resting = scene.Create("B").Add<Recorder>(events, "b");
    Object& hidden = scene.Create("C");
    hidden.AddChild("D").Add<Recorder>(events, "d");
    Object& later = scene.Create("E");
    later.Add<Recorder>(events, "e");
    // Lets all four recorders start, so that no Start call turns up among the switches checked
    // later.
    Frames(2);
    resting.SetEnabled(false);
    hidden.SetActive(false);
    Frames(1);
    events.clear();
    bool switched = false;
    switcher.onUpdate = [&] {
        // std::exchange returns the old value, so the first call gets false and makes the
        // switches, and later calls return here.
        if (std::exchange(switched, true)) return;
        resting.SetEnabled(true);
        hidden.SetActive(true);
        later.SetActive(false);
    };
    Frames(1);
    // All three targets come after A in the tree, so the round had not reached them yet. B and D
    // are enabled at once but wait with their update, while E loses the update it was still due.
    EXPECT_THAT(events, ElementsAre("a.Update", "b.OnEnable", "d.OnEnable", "e.OnDisable"));
    events.clear();
    Frames(1);
    EXPECT_THAT(events, ElementsAre("a.Update", "b.Update", "d.Update"));
}

TEST_F(Lifecycle, OneBackKeyPressNeverReachesTheWindowItOpens) {
    int windowSawBack = 0;
    Object& screen = scene.Create("Screen");
    auto& handler = screen.Add<Recorder>(events, "screen");
    handler.onUpdate = [&] {
        if (!scene.backPressed() || scene.Find("Window")) return;
        auto& window = scene.Create("Window").Add<Recorder>(events, "window");
        window.onUpdate = [&] { windowSawBack += scene.backPressed(); };
    };
    Frames(1);
    // Set once and not cleared by the test. The screen opens the window in the first of the three
    // frames, and the window can update in the second and third. A press that lasted beyond its
    // frame would therefore be counted.
    scene.input().back = true;
    Frames(3);
    EXPECT_TRUE(scene.Find("Window"));
    EXPECT_EQ(windowSawBack, 0);
}

TEST_F(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrameAndHandlesThenTestFalse) {
    Object& doomed = scene.Create("Doomed");
    doomed.Add<Recorder>(events, "doomed");
    doomed.AddChild("Inner").Add<Recorder>(events, "inner");
    Ref<Object> handle = doomed.ref();
    Ref<Recorder> component = RefTo(*doomed.Get<Recorder>());
    Frames(1);
    events.clear();

    // Destroy is called in the middle of the update round. The object and its subtree stay whole
    // until the frame ends, which is why inner.Update still follows.
    doomed.Get<Recorder>()->onUpdate = [&] { doomed.Destroy(); };
    Frames(1);
    // The subtree goes parent first, and each component gets both of its closing calls before the
    // next one is reached.
    EXPECT_THAT(events, ElementsAre("doomed.Update", "inner.Update", "doomed.OnDisable", "doomed.OnDestroy",
                                    "inner.OnDisable", "inner.OnDestroy"));
    EXPECT_FALSE(handle);  // the handles lapse once the frame has ended
    EXPECT_FALSE(component);
    // Use of a lapsed handle is reported by an exception and does not reach the freed object.
    EXPECT_THROW(handle->name(), DeadObject);
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
}

TEST_F(Lifecycle, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    auto& failing = scene.Create("Failing").Add<Recorder>(events, "failing");
    // Failing was created first, so it throws before Next has its turn in the same round. The
    // exception has to be caught for each handler singly, or next.Update would be missing.
    failing.onUpdate = [] { throw std::runtime_error("broken handler"); };
    scene.Create("Next").Add<Recorder>(events, "next");
    Frames(2);
    // The fixture's log handler keeps errors and exceptions in failures, so finding the text there
    // shows that the exception was logged and not just swallowed.
    EXPECT_THAT(failures, ::testing::Contains(::testing::HasSubstr("broken handler")));
    EXPECT_THAT(events, ::testing::Contains("next.Update"));
}

TEST_F(Lifecycle, MovingAnObjectKeepsItsPlaceOnScreen) {
    Object& a = scene.Create("A");
    a.SetLocalPosition({100, 50, 0});
    a.SetLocalScale(2);
    Object& b = scene.Create("B");
    b.SetLocalPosition({-30, 10, 0});
    Object& card = a.AddChild("Card");
    card.SetLocalPosition({10, 10, 0});
    // The card stands at 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70, with the scale of 2 it has from
    // its parent.
    const Vec3 before = card.position();
    // To stay at (120, 70) below B, which stands at (-30, 10) unscaled, the card needs the local
    // position (150, 60) and a local scale of 2. The tolerances below allow for rounding in that
    // conversion.
    card.SetParent(&b);
    EXPECT_EQ(card.parent(), &b);
    EXPECT_NEAR(card.position().x, before.x, 1e-4);
    EXPECT_NEAR(card.position().y, before.y, 1e-4);
    EXPECT_NEAR(card.lossyScale().x, 2, 1e-4);
}

TEST_F(Lifecycle, TheEndOfTheSceneDisablesAndDestroysEverythingAndResetsStatics) {
    static bool flag = false;
    // Static, so the reset is registered once and outlives this test's scene. The lambda captures
    // nothing, because flag is static as well.
    static StaticReset reset([] { flag = false; });
    flag = true;
    scene.Create("Root").Add<Recorder>(events, "root");
    events.clear();
    scene.End();
    // No frame has run, so the recorder was enabled but not started. It gets both closing calls
    // all the same.
    EXPECT_THAT(events, ElementsAre("root.OnDisable", "root.OnDestroy"));
    EXPECT_FALSE(flag);
}

TEST_F(Lifecycle, LookupsSeeOnlyActiveObjects) {
    Object& root = scene.Create("UI Root");
    Object& panel = root.AddChild("Panel");
    panel.AddChild("Title").SetTag("Heading");
    panel.Add<Recorder>(events, "panel");
    // A bare name matches at any depth, here two levels below the root.
    EXPECT_EQ(scene.Find("Title"), panel.FindChild("Title"));
    EXPECT_EQ(scene.Find("UI Root/Panel/Title"), panel.FindChild("Title"));
    // A leading slash ties the path to the top of the scene. Panel is a child of UI Root, so this
    // finds nothing although a Panel/Title exists further down.
    EXPECT_EQ(scene.Find("/Panel/Title"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Heading"), panel.FindChild("Title"));
    EXPECT_EQ(scene.FindOfType<Recorder>(), panel.Get<Recorder>());
    // Title itself stays switched on. It drops out of the lookups because an object above it is
    // off.
    panel.SetActive(false);
    EXPECT_EQ(scene.Find("Title"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Heading"), nullptr);
    EXPECT_EQ(scene.FindOfType<Recorder>(), nullptr);
    EXPECT_NE(panel.FindChild("Title"), nullptr);  // a parent still reaches its inactive children
    panel.SetActive(true);
    // Renaming has to move the object from its old name to the new one in the lookups, hence a
    // check of both names.
    panel.FindChild("Title")->SetName("Caption");
    EXPECT_EQ(scene.Find("Title"), nullptr);
    EXPECT_NE(scene.Find("Caption"), nullptr);
}

/// Renames and retags another object as it goes.
class RenamesOnDestroy : public Component {
  public:
    explicit RenamesOnDestroy(Object& other) : other_(other) {}

  protected:
    // Called while the other object is being destroyed in the same frame. That object must still
    // exist as memory here, even though it has already left the lookups.
    void OnDestroy() override {
        other_.SetName("Renamed");
        other_.SetTag("Retagged");
    }

  private:
    Object& other_;
};

TEST_F(Lifecycle, AnObjectRenamedAfterItWentIsFoundByNoName) {
    Object& first = scene.Create("First");
    scene.Create("Second").Add<RenamesOnDestroy>(first);
    // The order of these two calls matters: First must go before Second, whose OnDestroy then
    // renames an object already taken out of the lookups.
    first.Destroy();
    scene.Find("Second")->Destroy();
    Frames(1);
    // Listed again under its new name, the freed object would be reached by these lookups.
    EXPECT_EQ(scene.Find("Renamed"), nullptr);
    EXPECT_TRUE(scene.FindAll("Renamed").empty());
    EXPECT_EQ(scene.FindWithTag("Retagged"), nullptr);
}

TEST_F(Lifecycle, LookupsKeepTheOrderObjectsWereMadeInAsSomeOfThemGo) {
    std::vector<Object*> tiles;
    for (const char* name : {"t1", "t2", "t3", "t4", "t5"}) {
        tiles.push_back(&scene.Create("Tile"));
        tiles.back()->Add<Recorder>(events, name);
    }
    // One from the middle and the last one. Filling each gap with the last entry would leave t1,
    // t4, t3; the lists must close up in order and give t1, t3, t4.
    tiles[1]->Destroy();
    tiles[4]->Destroy();
    Frames(1);
    EXPECT_THAT(scene.FindAll("Tile"), ElementsAre(tiles[0], tiles[2], tiles[3]));
    EXPECT_THAT(scene.FindAllOfType<Recorder>(),
                ElementsAre(tiles[0]->Get<Recorder>(), tiles[2]->Get<Recorder>(), tiles[3]->Get<Recorder>()));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(Lifecycle, StartRunsParentsFirstWhateverOrderTheComponentsWereAddedIn) {
    Object& parent = scene.Create("Parent");
    Object& child = parent.AddChild("Child");
    // Added before the parent's recorder, so an order by time of adding would put child.Start
    // first.
    child.Add<Recorder>(events, "child");
    parent.Add<Recorder>(events, "parent");
    events.clear();
    Frames(1);
    EXPECT_THAT(events, ElementsAre("parent.Start", "child.Start", "parent.Update", "child.Update"));
}

TEST_F(Lifecycle, StartsComeInTheTreesOrderAndOneSwitchedOffFirstStartsWhenSwitchedOnAgain) {
    Object& first = scene.Create("First");
    Object& second = scene.Create("Second");
    Object& inner = first.AddChild("Inner");
    second.Add<Recorder>(events, "second");
    auto& waiting = second.AddChild("Waiting").Add<Recorder>(events, "waiting");
    inner.Add<Recorder>(events, "inner");
    first.Add<Recorder>(events, "first");
    // Switched off before any frame has run, so its Start is still owed and must neither run now
    // nor be forgotten.
    waiting.SetEnabled(false);
    events.clear();
    Frames(2);
    // Stops the test here if the list is too short, because the range taken next would run past
    // its end.
    ASSERT_GE(events.size(), 3u);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 3),
                ElementsAre("first.Start", "inner.Start", "second.Start"));
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("waiting.Start")));
    events.clear();
    waiting.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(events, ::testing::Contains("waiting.Start"));
    // Exactly one Start: the owed call is made on the first frame after switching on and is not
    // repeated.
    EXPECT_EQ(std::count(events.begin(), events.end(), "waiting.Start"), 1);
}

TEST_F(Lifecycle, WhatIsBeingDestroyedNeitherStartsNorUpdates) {
    Object& doomed = scene.Create("Doomed");
    doomed.SetActive(false);
    auto& recorder = doomed.Add<Recorder>(events, "doomed");
    // The object is enabled before the frame begins and would be due for Start and Update in it.
    // The pending destruction cancels both but not the closing calls.
    recorder.onEnable = [&] { doomed.Destroy(); };
    doomed.SetActive(true);
    Frames(2);
    EXPECT_THAT(events, ElementsAre("doomed.Awake", "doomed.OnEnable", "doomed.OnDisable", "doomed.OnDestroy"));
}

// Has no behaviour. It exists so that a lookup by its type can show whether one was left behind.
class Marker : public Component {};

/// Renames its object and retags it while it is destroyed, and marks its parent, which has gone before it.
class Reshaper : public Component {
  protected:
    // The object and its parent are both on their way out here, so each change could put a dying
    // object back into a lookup: by name, by tag, or by the type of a component added late.
    void OnDestroy() override {
        object().SetName("Renamed");
        object().SetTag("Retagged");
        object().parent()->Add<Marker>();
    }
};

TEST_F(Lifecycle, WhatADestructionTakesOutOfTheLookupsLeavesTheRestInOrder) {
    // Cards of one name, tag and type, every other one destroyed in one frame along with a subtree of more.
    std::vector<Object*> kept;
    Object& table = scene.Create("Table");
    for (int i = 0; i < 40; ++i) {
        // Every fourth card is a root of its own and the others lie under Table. Tree order would
        // list all of Table's cards before the roots, so comparing with kept proves that lookups
        // go by order of creation.
        Object& card = i % 4 == 3 ? scene.Create("Card") : table.AddChild("Card");
        card.SetTag("Face");
        card.Add<Recorder>(events, "card");
        // Takes out 20 of the 40 cards, alternating with those kept, so that the lists have gaps
        // throughout and not just at one end.
        if (i % 2 == 0)
            card.Destroy();
        else
            kept.push_back(&card);
    }
    Object& doomed = scene.Create("Doomed");
    for (int i = 0; i < 10; ++i) {
        Object& inner = doomed.AddChild("Card");
        inner.SetTag("Face");
        inner.Add<Recorder>(events, "inner");
    }
    doomed.AddChild("Odd").Add<Reshaper>();
    doomed.Destroy();
    Frames(1);

    // Besides the 20 even cards, the 10 inner ones under Doomed must be gone, which leaves the 20
    // odd ones in the order they were made.
    EXPECT_EQ(scene.FindAll("Card"), kept);
    EXPECT_EQ(scene.FindAllWithTag("Face"), kept);
    std::vector<Recorder*> recorders;
    for (Object* card : kept)
        recorders.push_back(card->Get<Recorder>());
    EXPECT_EQ(scene.FindAllOfType<Recorder>(), recorders);
    // What a handler did to an object as it went leaves nothing behind to be found.
    EXPECT_EQ(scene.Find("Renamed"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Retagged"), nullptr);
    EXPECT_EQ(scene.FindOfType<Reshaper>(), nullptr);
    EXPECT_EQ(scene.FindOfType<Marker>(), nullptr);
    // New objects of those names join the lists behind the rest.
    Object& late = table.AddChild("Card");
    late.SetTag("Face");
    // As a child of Table the new card precedes the root cards in the tree, yet it belongs at the
    // end here.
    kept.push_back(&late);
    EXPECT_EQ(scene.FindAll("Card"), kept);
    EXPECT_EQ(scene.FindAllWithTag("Face"), kept);
    EXPECT_EQ(scene.Find("Card"), kept.front());
}

TEST_F(Lifecycle, AChildTakenFromADestroyedParentLivesOn) {
    Object& doomed = scene.Create("Doomed");
    Object& saved = doomed.AddChild("Saved");
    saved.Add<Recorder>(events, "saved");
    Object& shelf = scene.Create("Shelf");
    doomed.Destroy();
    // Moved after Destroy but before the frame that carries it out. What goes is the subtree as it
    // stands then, so Saved is spared, and it must also be free to update again.
    saved.SetParent(&shelf);
    Frames(2);
    EXPECT_TRUE(saved.activeInHierarchy());
    EXPECT_THAT(events, ::testing::Contains("saved.Update"));
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("saved.OnDestroy")));
    EXPECT_EQ(scene.Find("Shelf/Saved"), &saved);
}

class Role : public Component {
  public:
    // Pure virtual, so no plain Role can be added to an object. A lookup for Role has to find
    // components of classes derived from it.
    virtual int Answer() const = 0;
};
class Implementation : public Role {
  public:
    int Answer() const override { return 42; }
};

TEST_F(Lifecycle, ARoleIsFoundByTheTypeOfItsInterface) {
    scene.Create("Server").Add<Implementation>();
    ASSERT_NE(scene.FindOfType<Role>(), nullptr);
    EXPECT_EQ(scene.FindOfType<Role>()->Answer(), 42);
    EXPECT_EQ(scene.FindAllOfType<Role>().size(), 1u);
}

class Bystander : public Component {};

// Guards against an answer remembered too long: an empty result for Role must not outlast the
// arrival of the first component that fits.
TEST_F(Lifecycle, ARoleThatNobodyPlayedIsFoundOnceItsPlayerArrives) {
    scene.Create("Crowd").Add<Bystander>();
    // Asked while nobody plays it, as a frame asks for an absent role, and asked again after each arrival.
    EXPECT_TRUE(scene.FindAllOfType<Role>().empty());
    Object& server = scene.Create("Server");
    server.Add<Implementation>();
    ASSERT_EQ(scene.FindAllOfType<Role>().size(), 1u);
    // Another component that does not fit, added between two that do, must neither be counted nor
    // hide the one that follows.
    scene.Create("Crowd").Add<Bystander>();
    scene.Create("Second").Add<Implementation>();
    EXPECT_EQ(scene.FindAllOfType<Role>().size(), 2u);
    // The first player is still there but inactive, so the count falls from 2 to 1: lookups by
    // interface obey the same rule as the others.
    server.SetActive(false);
    EXPECT_EQ(scene.FindAllOfType<Role>().size(), 1u);
}

TEST_F(Lifecycle, AWindowOpenedByTheBackKeyDoesNotHearThatPress) {
    bool windowHeard = false;
    Object& screen = scene.Create("Screen");
    auto& handler = screen.Add<Recorder>(events, "screen");
    handler.onUpdate = [&] {
        if (!handler.BackKeyPressed() || scene.Find("Window")) return;
        Object& window = scene.Create("Window");
        // Off while it is set up, so that the hook is in place when SetActive(true) below calls
        // OnEnable.
        window.SetActive(false);
        auto& own = window.Add<Recorder>(events, "window");
        // Runs inside the very update in which the screen has just seen the press. The answer must
        // therefore depend on which component asks, not on the frame alone. The or keeps an
        // earlier true from being overwritten.
        own.onEnable = [&] { windowHeard = windowHeard || own.BackKeyPressed(); };
        window.SetActive(true);
    };
    Frames(1);
    scene.input().back = true;
    Frames(1);
    EXPECT_NE(scene.Find("Window"), nullptr);
    EXPECT_FALSE(windowHeard);
}

/// Notes each round it is called in under its name; of its own it has neither an Update nor a LateUpdate.
class Noter : public Component {
  public:
    Noter(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

  protected:
    // Not an override of any round, so a plain Noter stays silent in the lists below.
    void Note(const char* round) { log_.push_back(name_ + "." + round); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A round of its own in each of the ways a class may declare one.
class PublicUpdate : public Noter {
  public:
    using Noter::Noter;
    std::function<void()> onUpdate;
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
};
class PrivateLateUpdate : public Noter {
  public:
    using Noter::Noter;

  private:
    // Private here, yet a virtual call made through the base class still reaches it, since access
    // is checked on the class the call is made through.
    void LateUpdate() override { Note("LateUpdate"); }
};
class ProtectedBoth : public Noter {
  public:
    using Noter::Noter;

  protected:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};
/// Both rounds come from the class it derives from.
class Inheriting : public ProtectedBoth {
  public:
    using ProtectedBoth::ProtectedBoth;
};

// Shows that having a round is judged by what a class overrides or inherits, whatever its access,
// and that leaving out components without a round does not disturb the order of the rest.
TEST_F(Lifecycle, EachRoundCallsWhatHasThatRoundInTheTreesOrderAndWhatWasSwitchedOnInTheFrameWaits) {
    Object& a = scene.Create("A");
    a.Add<Noter>(events, "a-none");
    a.Add<PrivateLateUpdate>(events, "a");
    a.AddChild("A1").Add<Inheriting>(events, "a1");
    Object& a2 = a.AddChild("A2");
    a2.Add<Noter>(events, "a2-none");
    auto& switcher = a2.Add<PublicUpdate>(events, "a2");
    Object& b = scene.Create("B");
    b.Add<ProtectedBoth>(events, "b");
    b.Add<Noter>(events, "b-none");
    b.Add<PrivateLateUpdate>(events, "b-late");
    auto& late = b.Add<Inheriting>(events, "c");
    // Switched off before the first frame, so it has no part in the two frames that let the others
    // settle.
    late.SetEnabled(false);
    Frames(2);
    events.clear();
    // Runs again in the second checked frame, where the component is already on. Setting it once
    // more must not make it wait again, as c.Update there shows.
    switcher.onUpdate = [&] { late.SetEnabled(true); };
    Frames(1);
    // The component named c comes after a2 in the tree and was switched on before either round
    // could reach it. It is still missing from both, as the wait covers the whole frame.
    EXPECT_THAT(events, ElementsAre("a1.Update", "a2.Update", "b.Update", "a.LateUpdate", "a1.LateUpdate",
                                    "b.LateUpdate", "b-late.LateUpdate"));
    events.clear();
    Frames(1);
    EXPECT_THAT(events, ElementsAre("a1.Update", "a2.Update", "b.Update", "c.Update", "a.LateUpdate", "a1.LateUpdate",
                                    "b.LateUpdate", "b-late.LateUpdate", "c.LateUpdate"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

/// Notes its Update and its LateUpdate under its name, and runs what it is given in its Update.
class Rounds : public Component {
  public:
    Rounds(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        // The bare name stands for an update and name.late for a late update. Enabling and
        // starting are not noted, so the lists show the two rounds alone.
        log_.push_back(name_);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { log_.push_back(name_ + ".late"); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

class UpdateRounds : public EngineTest {
  protected:
    /// The names that one frame updated, in order, then those it late-updated.
    std::vector<std::string> Frame() {
        events.clear();
        Frames(1);
        return events;
    }
    // A null parent makes a root object. The name serves both the object and its component, so the
    // noted names can be read as places in the tree.
    Object& Make(const char* name, Object* parent) {
        Object& object = parent ? parent->AddChild(name) : scene.Create(name);
        object.Add<Rounds>(events, name);
        return object;
    }
};

TEST_F(UpdateRounds, EachFrameUpdatesWhatTheTreeHoldsThenAfterEveryKindOfChangeBetweenFrames) {
    Object& root = Make("r", nullptr);
    Object& a = Make("a", &root);
    Object& b = Make("b", &root);
    Object& c = Make("c", &root);
    Object& shelf = scene.Create("Shelf");
    Frames(1);
    EXPECT_THAT(Frame(), ElementsAre("r", "a", "b", "c", "r.late", "a.late", "b.late", "c.late"));
    EXPECT_THAT(Frame(), ElementsAre("r", "a", "b", "c", "r.late", "a.late", "b.late", "c.late"));

    // The steps build on one another: each change is made to the tree the earlier ones left. When
    // a moves to Shelf it goes behind b, as Shelf comes after r in the tree; d under b then lands
    // between b and a.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps{
        {[&] { b.SetActive(false); }, {"r", "a", "c", "r.late", "a.late", "c.late"}},
        {[&] { b.SetActive(true); }, {"r", "a", "b", "c", "r.late", "a.late", "b.late", "c.late"}},
        {[&] { root.SetActive(false); }, {}},
        {[&] { root.SetActive(true); }, {"r", "a", "b", "c", "r.late", "a.late", "b.late", "c.late"}},
        {[&] { c.SetSiblingIndex(0); }, {"r", "c", "a", "b", "r.late", "c.late", "a.late", "b.late"}},
        {[&] { a.SetParent(&shelf); }, {"r", "c", "b", "a", "r.late", "c.late", "b.late", "a.late"}},
        {[&] { b.Get<Rounds>()->SetEnabled(false); }, {"r", "c", "a", "r.late", "c.late", "a.late"}},
        {[&] { b.Get<Rounds>()->SetEnabled(true); }, {"r", "c", "b", "a", "r.late", "c.late", "b.late", "a.late"}},
        // A second component on an object starts and updates after the first.
        {[&] { c.Add<Rounds>(events, "c2"); },
         {"r", "c", "c2", "b", "a", "r.late", "c.late", "c2.late", "b.late", "a.late"}},
        // Destroyed between frames, it updates no more, though it goes only at the end of the next.
        {[&] { c.Destroy(); }, {"r", "b", "a", "r.late", "b.late", "a.late"}},
        {[&] { Make("d", &b); }, {"r", "b", "d", "a", "r.late", "b.late", "d.late", "a.late"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Made between frames, so the change must show in full in the very next frame, without the
        // wait that a change inside a round brings.
        steps[i].first();
        EXPECT_EQ(Frame(), steps[i].second) << "after change " << i;
        // And the same in the frame after it, with nothing changed.
        EXPECT_EQ(Frame(), steps[i].second) << "the frame after change " << i;
    }
}

TEST_F(UpdateRounds, WhatAnUpdateChangesShowsInTheLateRoundAndTheNextFrame) {
    Object& root = scene.Create("Root");
    Object& a = Make("a", &root);
    Object& b = Make("b", &root);
    Object& c = Make("c", &root);
    Object& hidden = Make("h", &root);
    hidden.SetActive(false);
    Frames(1);
    int frame = 0;
    a.Get<Rounds>()->onUpdate = [&] {
        // The hook is set after the first frame, so case 0 belongs to the first Frame() checked
        // below, case 1 to the second, and so on.
        switch (frame++) {
            case 0:
                c.SetSiblingIndex(0);
                break;  // the late round already goes by the new order
            case 1:
                b.SetActive(false);  // passed over at once in both rounds
                // Comes on in this frame and so is missing from both its rounds. It first appears
                // in the third list.
                hidden.SetActive(true);
                break;
            case 2:
                // Waits as well: b is absent from the third list and back in the fourth.
                b.SetActive(true);
                break;
            case 3:
                // The new component waits just as a switched one does. The fourth list has b
                // without b2, the fifth has both.
                b.Add<Rounds>(events, "b2");
                break;
            case 4:
                b.Destroy();
                break;
            default:
                break;
        }
    };
    // The update round finishes in the order it began with, a, b, c, while the late round already
    // puts c first.
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "c", "c.late", "a.late", "b.late"));
    EXPECT_THAT(Frame(), ElementsAre("c", "a", "c.late", "a.late"));
    EXPECT_THAT(Frame(), ElementsAre("c", "a", "h", "c.late", "a.late", "h.late"));
    EXPECT_THAT(Frame(), ElementsAre("c", "a", "b", "h", "c.late", "a.late", "b.late", "h.late"));
    // The destroyed object updates in the round that destroys it, and is late-updated no more.
    EXPECT_THAT(Frame(), ElementsAre("c", "a", "b", "b2", "h", "c.late", "a.late", "h.late"));
    EXPECT_THAT(Frame(), ElementsAre("c", "a", "h", "c.late", "a.late", "h.late"));
}

TEST_F(UpdateRounds, WhatIsSwitchedOnAgainInAFrameWaitsForTheNextInBothRoundsWhateverListedIt) {
    Object& a = Make("a", nullptr);
    Object& b = Make("b", nullptr);
    Frames(1);
    Rounds& again = *b.Get<Rounds>();
    again.SetEnabled(false);
    EXPECT_THAT(Frame(), ElementsAre("a", "a.late"));
    // A second frame with the component off, so that it is gone from whatever the rounds keep
    // between frames before it is switched on again.
    EXPECT_THAT(Frame(), ElementsAre("a", "a.late"));
    // Switched on in the update round, it is on the late round's list made after that, and still waits.
    bool switched = false;
    a.Get<Rounds>()->onUpdate = [&] {
        if (!std::exchange(switched, true)) again.SetEnabled(true);
    };
    EXPECT_THAT(Frame(), ElementsAre("a", "a.late"));
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "a.late", "b.late"));
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "a.late", "b.late"));
    // Switched off and on again between frames, it updates in the next frame as before.
    again.SetEnabled(false);
    // The wait comes from being switched on while a frame is running. Here no frame runs in
    // between, so b must not lose one.
    again.SetEnabled(true);
    EXPECT_THAT(Frame(), ElementsAre("a", "b", "a.late", "b.late"));
}

// A second class behind Role, so that one lookup has to gather components of two different types.
class Player : public Role {
  public:
    int Answer() const override { return 1; }
};
class Extra : public Component {};

TEST_F(Lifecycle, ARolesPlayersAreFoundAfterTheirTypeWasLeftWithoutComponentsAndNewTypesCame) {
    Object& first = scene.Create("First");
    first.Add<Player>();
    ASSERT_EQ(scene.FindAllOfType<Role>().size(), 1u);
    first.Destroy();
    // Carries out the destruction, which leaves Player a type without any component.
    Frames(1);
    // The player's type is listed but has no component as the role's types are listed again.
    scene.Create("Crowd").Add<Extra>();
    EXPECT_TRUE(scene.FindAllOfType<Role>().empty());
    Object& second = scene.Create("Second");
    // Back to a type that had run empty. It must be found again although Role was looked up in the
    // meantime and gave nothing.
    auto& player = second.Add<Player>();
    EXPECT_THAT(scene.FindAllOfType<Role>(), ElementsAre(&player));
    auto& other = scene.Create("Third").Add<Implementation>();
    // The two are of different classes, and the test leaves open which class comes first.
    EXPECT_THAT(scene.FindAllOfType<Role>(), ::testing::UnorderedElementsAre(&player, &other));
    EXPECT_TRUE(scene.FindAllOfType<Bystander>().empty());
    scene.End();
    EXPECT_TRUE(scene.FindAllOfType<Role>().empty());
}

}  // namespace
}  // namespace engine::testing
