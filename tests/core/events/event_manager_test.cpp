/*
 * Checks the scene's event bus, where listeners register under a name and a trigger runs them in
 * turn. A listener is an owning component with either one of its methods or a label and a
 * function. Handlers append to a list, and the tests compare that list with the expected order,
 * while errors that the engine logs gather in the fixture's failures. One fixture puts a bus in
 * the scene before each test; the other starts without one, to check how the bus is looked up and
 * forgotten.
 */
#include "core/events/event_manager.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "core/events/server_result_event.h"
#include "core/events/window_closed_event.h"
#include "engine/engine_fixture.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A component with two handlers that record "<name>.A" and "<name>.B".
class Hearer : public engine::Component {
  public:
    // The list is held by reference, so it must still exist whenever a handler runs.
    Hearer(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
    void A() { heard_.push_back(name_ + ".A"); }
    void B() { heard_.push_back(name_ + ".B"); }

  private:
    std::vector<std::string>& heard_;
    std::string name_;
};

class EventBus : public engine::testing::EngineTest {
  protected:
    EventBus() { scene.Create("EventManager").Add<EventManager>(); }

    // All hearers made here write to the fixture's one list, which is what shows the order across
    // different owners.
    Hearer& MakeHearer(const std::string& name) { return scene.Create(name).Add<Hearer>(events, name); }
    void Trigger(std::string_view name) { EventManager::TriggerEvent(scene, name); }
};

TEST_F(EventBus, RunsListenersInTheOrderAddedAndRemovesEveryRegistrationOfOneListener) {
    Hearer& first = MakeHearer("first");
    Hearer& second = MakeHearer("second");
    const auto gold = ServerResultEvent::GoldData_done;
    EventManager::StartListening(gold, {second, &Hearer::B});
    EventManager::StartListening(gold, {first, &Hearer::A});
    EventManager::StartListening(gold, {first, &Hearer::B});
    // Registers the same pair a second time: it isn't merged with the first, so second.B is heard
    // twice below, once at each place.
    EventManager::StartListening(gold, {second, &Hearer::B});
    EventManager::StartListening(gold, {second, &Hearer::A});
    Trigger(gold);
    EXPECT_THAT(events, ElementsAre("second.B", "first.A", "first.B", "second.B", "second.A"));

    // Identity is owner and handler: the same method on another owner, or another method, stays.
    events.clear();
    // One call removes both registrations of second.B and leaves second.A, which has the same
    // owner.
    EventManager::StopListening(gold, {second, &Hearer::B});
    Trigger(gold);
    EXPECT_THAT(events, ElementsAre("first.A", "first.B", "second.A"));

    events.clear();
    // From here on nothing may be heard or logged: the triggered names have no listeners, and the
    // removals match neither a known name nor a known label.
    Trigger("golddata_done");
    Trigger(ServerResultEvent::UseData_success);
    EventManager::StopListening("never heard", {first, &Hearer::A});
    EventManager::StopListening(gold, {first, "not registered", [] {}});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(failures, IsEmpty());
}

// A trigger works through the listeners that were registered when it began. So a listener removed
// midway still runs this time, and one added midway waits for the next trigger.
TEST_F(EventBus, ChangesMadeWhileAnEventRunsCountFromItsNextTrigger) {
    Hearer& owner = MakeHearer("owner");
    Hearer& later = MakeHearer("later");
    const std::string name(WindowClosedEvent::EndLevelWindow);
    const Listener laterA{later, &Hearer::A};
    const struct {
        const char* what;
        std::function<void()> change;
        // What is heard on the trigger during which the change is made, and on the one after it.
        std::vector<std::string> first, second;
    } cases[] = {
        {"removes a later listener", [&] { EventManager::StopListening(name, laterA); }, {"self", "later.A"}, {"self"}},
        {"removes itself",
         [&] {
             // The empty function differs from the registered one, yet the removal works: owner
             // and label alone identify a listener.
             EventManager::StopListening(name, Listener{owner, "self", [] {}});
         },
         {"self", "later.A"},
         {"later.A"}},
        {"adds a listener",
         [&] {
             EventManager::StartListening(name, {later, &Hearer::B});
         },
         {"self", "later.A"},
         {"self", "later.A", "later.B"}},
        {"adds itself again",
         [&] {
             // The label is already taken by this owner, but both registrations stay and run, each
             // with its own function.
             EventManager::StartListening(name, {owner, "self", [&] { events.push_back("again"); }});
         },
         {"self", "later.A"},
         {"self", "later.A", "again"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start each case from the same two listeners: "self", which makes the change once, then later.A.
        EventManager::StopListening(name, Listener{owner, "self", [] {}});
        EventManager::StopListening(name, laterA);
        // The bus lives through all cases, so what the adding cases left behind, later.B here and
        // the second "self" above, would otherwise be heard in the next one.
        EventManager::StopListening(name, {later, &Hearer::B});
        bool changed = false;
        // The function refers to locals of this loop pass, so it may be triggered only within the
        // pass; the next one removes it before triggering.
        EventManager::StartListening(name, {owner, "self", [&] {
                                                events.push_back("self");
                                                // The flag is set before the change runs and its old
                                                // value is tested, so the second trigger makes no
                                                // further change and shows only the effect of the
                                                // first.
                                                if (!std::exchange(changed, true)) c.change();
                                            }});
        EventManager::StartListening(name, laterA);
        events.clear();
        Trigger(name);
        EXPECT_EQ(events, c.first);
        events.clear();
        Trigger(name);
        EXPECT_EQ(events, c.second);
    }
}

TEST_F(EventBus, SkipsListenersWhoseOwnerIsGoneAndRunsTheRest) {
    Hearer& closing = MakeHearer("closing");
    Hearer& gone = MakeHearer("gone");
    Hearer& stays = MakeHearer("stays");
    const auto name = WindowClosedEvent::WinnerLevelWindow;
    for (Hearer* hearer : {&closing, &gone, &stays})
        EventManager::StartListening(name, {*hearer, &Hearer::A});
    gone.object().Destroy();
    // Destroying takes effect when the frame ends, so a frame has to pass before this owner is
    // really gone.
    Frames(1);
    // A window raises its close event and then destroys itself: until the frame ends it still hears.
    closing.object().Destroy();
    Trigger(name);
    EXPECT_THAT(events, ElementsAre("closing.A", "stays.A"));

    events.clear();
    Frames(1);
    Trigger(name);
    EXPECT_THAT(events, ElementsAre("stays.A"));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(EventBus, TriggersNestInsideListenersAndAFailureEndsTheTriggerAtItsCaller) {
    Hearer& hearer = MakeHearer("h");
    EventManager::StartListening("outer", {hearer, "nest", [&] {
                                               events.push_back("outer");
                                               Trigger("inner");
                                           }});
    EventManager::StartListening("outer", {hearer, &Hearer::B});
    EventManager::StartListening("inner", {hearer, &Hearer::A});
    // The inner trigger runs to its end inside the first outer listener, so h.A comes before h.B,
    // the second outer listener.
    Trigger("outer");
    EXPECT_THAT(events, ElementsAre("outer", "h.A", "h.B"));

    events.clear();
    EventManager::StartListening("fails", {hearer, "throw", [] { throw std::runtime_error("broken"); }});
    EventManager::StartListening("fails", {hearer, &Hearer::A});
    // The exception passes through the trigger to the caller, and h.A, registered after the
    // listener that throws, doesn't run.
    EXPECT_THROW(Trigger("fails"), std::runtime_error);
    EXPECT_THAT(events, IsEmpty());
}

class NoEventBus : public engine::testing::EngineTest {};

TEST_F(NoEventBus, StartAndTriggerLogTheMissingBusUntilOneAppearsWhileStopNeverSearches) {
    std::vector<std::string> heard;
    Hearer& hearer = scene.Create("h").Add<Hearer>(heard, "h");
    const auto gold = ServerResultEvent::GoldData_done;
    // With no bus to hold it, this registration is lost and not kept for later, so the test has to
    // register again once a bus is active.
    EventManager::StartListening(gold, {hearer, &Hearer::A});
    EventManager::TriggerEvent(scene, gold);
    EXPECT_THAT(failures, ElementsAre("The scene has no active EventManager; the event bus needs exactly one.",
                                      "The scene has no active EventManager; the event bus needs exactly one."));

    // An inactive bus does not count; stopping never looks, so it neither logs nor finds one.
    engine::Object& busObject = scene.Create("EventManager");
    busObject.Add<EventManager>();
    busObject.SetActive(false);
    failures.clear();
    EventManager::StopListening(gold, {hearer, &Hearer::A});
    EXPECT_THAT(failures, IsEmpty());
    // The lookup itself returns null and logs once, although an inactive bus exists in the scene.
    EXPECT_EQ(EventManager::instance(scene), nullptr);
    EXPECT_EQ(failures.size(), 1u);

    busObject.SetActive(true);
    failures.clear();
    EventManager::StartListening(gold, {hearer, &Hearer::A});
    EventManager::TriggerEvent(scene, gold);
    // Heard once only: the registration made before there was a bus did not come back.
    EXPECT_THAT(heard, ElementsAre("h.A"));

    // Once the bus is gone, stopping returns quietly and the next trigger searches again.
    busObject.Destroy();
    // Lets the frame end, so that the destroyed bus is really gone before the calls below.
    Frames(1);
    EventManager::StopListening(gold, {hearer, &Hearer::A});
    EXPECT_THAT(failures, IsEmpty());
    EventManager::TriggerEvent(scene, gold);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_THAT(heard, ElementsAre("h.A"));
}

// The bus that was found is remembered between calls. Ending a scene must drop it, or the next
// scene would register with a bus that no longer exists.
TEST_F(NoEventBus, TheSceneEndForgetsTheBusSoTheNextSceneFindsItsOwn) {
    std::vector<std::string> heard;
    {
        engine::Scene first{assets};
        Hearer& hearer = first.Create("h").Add<Hearer>(heard, "first");
        first.Create("EventManager").Add<EventManager>();
        EventManager::StartListening("e", {hearer, &Hearer::A});
        first.End();
    }
    Hearer& hearer = scene.Create("h").Add<Hearer>(heard, "second");
    scene.Create("EventManager").Add<EventManager>();
    EventManager::StartListening("e", {hearer, &Hearer::A});
    EventManager::TriggerEvent(scene, "e");
    // The list outlives both scenes, so a call to the first scene's hearer would show up here too.
    EXPECT_THAT(heard, ElementsAre("second.A"));
    EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
}  // namespace core
