/*
 * Checks how coroutines started on a component are resumed, stopped and cleaned up by the scene.
 * The component's coroutine methods append to a log shared with the fixture, and the tests compare
 * that log after stepping frames, so the order of entries is the order of execution. StartRoutine
 * runs a routine up to its first wait before it returns, which is why entries appear before a
 * frame has passed. Delayed calls are held to the same ownership rule as routines.
 */
#include <gmock/gmock.h>

#include "engine/pending.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Routines = EngineTest;

// A request that is done when the test says so. The waiting routine refers to it without copying
// it, so it has to outlive the wait.
class Flag : public Pending {
  public:
    bool done = false;
    bool IsDone() const override { return done; }
};

class Runner : public Component {
  public:
    // The log is held by reference and must outlive the component; several runners may write to
    // the same one.
    explicit Runner(std::vector<std::string>& log) : log_(log) {}

    // The name is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to the temporary made from a literal would dangle after the first co_await.
    Routine Waits(std::string name, double seconds) {
        log_.push_back(name + " begins");
        co_await Seconds(seconds);
        log_.push_back(name + " ends");
    }
    // Has no end of its own, so it stops only when something stops it. The first entry is written
    // by StartRoutine, hence n frames leave n + 1 entries: three frames give n0 to n3.
    Routine EveryFrame(std::string name) {
        for (int i = 0;; ++i) {
            log_.push_back(name + std::to_string(i));
            co_await NextFrame();
        }
    }
    Routine DestroysItself() {
        log_.push_back("before");
        // Destroying the object does not cut the running step short: the next line is still
        // logged, and only the resume after the wait is lost.
        object().Destroy();
        log_.push_back("same call");
        co_await NextFrame();
        log_.push_back("after the wait");
    }
    Routine DeactivatesItself() {
        object().SetActive(false);
        co_await NextFrame();
        log_.push_back("after the wait");
    }
    Routine WaitsForRequest(const Flag& flag) {
        co_await Until(flag);
        log_.push_back("request done");
    }
    Routine Inner() {
        log_.push_back("inner begins");
        co_await Seconds(0.5);
        log_.push_back("inner ends");
    }
    Routine Outer() {
        co_await Inner();
        log_.push_back("outer resumes");
    }
    Routine Fails() {
        // The wait moves the throw out of StartRoutine and into a later frame, where the scene has
        // to deal with it.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine RealTime() {
        co_await RealSeconds(1);
        log_.push_back("real second");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        log_.push_back("end of frame");
    }

  private:
    std::vector<std::string>& log_;
};

class Routines_ : public Routines {};

TEST_F(Routines, RunUpToTheFirstWaitWhenStartedAndResumeByDueTimeThenStartingOrder) {
    auto& runner = scene.Create("R").Add<Runner>(events);
    runner.StartRoutine(runner.Waits("late", 0.5));
    runner.StartRoutine(runner.Waits("early", 0.2));
    runner.StartRoutine(runner.Waits("tie-first", 0.2));
    EXPECT_THAT(events, ElementsAre("late begins", "early begins", "tie-first begins"));
    events.clear();
    // One long frame makes all three due at once.
    scene.Frame(1.0);
    EXPECT_THAT(events, ElementsAre("early ends", "tie-first ends", "late ends"));
}

TEST_F(Routines, EndWhenTheirObjectIsDeactivatedOrDestroyedAlsoByThemselves) {
    auto& a = scene.Create("A").Add<Runner>(events);
    a.StartRoutine(a.DestroysItself());
    auto& b = scene.Create("B").Add<Runner>(events);
    b.StartRoutine(b.DeactivatesItself());
    auto& c = scene.Create("C").Add<Runner>(events);
    c.StartRoutine(c.EveryFrame("c"));
    // c wrote c0 when it was started and writes c1 in this frame; the five frames that follow must
    // add nothing.
    Frames(1);
    c.object().SetActive(false);
    Frames(3);
    c.object().SetActive(true);  // reactivation does not bring a routine back
    Frames(2);
    EXPECT_THAT(events, ElementsAre("before", "same call", "c0", "c1"));
}

TEST_F(Routines, WaitForRequestsRealTimeEndOfFrameAndNestedRoutines) {
    auto& runner = scene.Create("R").Add<Runner>(events);
    Flag flag;
    runner.StartRoutine(runner.WaitsForRequest(flag));
    runner.StartRoutine(runner.Outer());
    // At half speed the 0.5 game seconds that Inner waits last a whole real second. If that wait
    // ran on real time, "inner ends" would come before "real second".
    scene.clock().SetTimeScale(0.5);
    runner.StartRoutine(runner.RealTime());
    runner.StartRoutine(runner.AtEndOfFrame());
    // Two frames pass with the flag still down, which is why "end of frame" is logged ahead of
    // "request done".
    Frames(2);
    flag.done = true;
    Frames(1);
    RunFor(1.2);
    EXPECT_THAT(events, ElementsAre("inner begins", "end of frame", "request done", "real second", "inner ends",
                                    "outer resumes"));
}

TEST_F(Routines, AFailureIsLoggedAndEndsOnlyThatRoutine) {
    auto& runner = scene.Create("R").Add<Runner>(events);
    runner.StartRoutine(runner.Fails());
    runner.StartRoutine(runner.EveryFrame("n"));
    Frames(3);
    EXPECT_THAT(failures, ElementsAre(::testing::HasSubstr("routine broke")));
    EXPECT_THAT(events, ElementsAre("n0", "n1", "n2", "n3"));
    // The failed routine has left the scheduler and the counting one is still in it.
    EXPECT_EQ(scene.routines().size(), 1u);
}

TEST_F(Routines, StoppingOneByIdLeavesTheOthers) {
    auto& runner = scene.Create("R").Add<Runner>(events);
    const RoutineId first = runner.StartRoutine(runner.EveryFrame("a"));
    runner.StartRoutine(runner.EveryFrame("b"));
    // a0 is already in the log by now, because starting runs the first step; stopping prevents a1.
    runner.StopRoutine(first);
    Frames(1);
    EXPECT_THAT(events, ElementsAre("a0", "b0", "b1"));
    EXPECT_FALSE(runner.IsRoutineRunning(first));
}

TEST_F(Routines, DelayedCallsRunOnGameTimeAndLapseWithTheirOwner) {
    Object& kept = scene.Create("Kept");
    auto& keeper = kept.Add<Runner>(events);
    Object& gone = scene.Create("Gone");
    auto& goner = gone.Add<Runner>(events);
    keeper.Invoke([&] { events.push_back("kept"); }, 0.5);
    goner.Invoke([&] { events.push_back("gone"); }, 0.5);
    gone.Destroy();
    // Checked at 0.4 s and again at 0.6 s, on either side of the 0.5 s delay, so a call that comes
    // too early fails as well as one that never comes.
    RunFor(0.4);
    EXPECT_TRUE(events.empty());
    RunFor(0.2);
    EXPECT_THAT(events, ElementsAre("kept"));
}

}  // namespace
}  // namespace engine::testing
