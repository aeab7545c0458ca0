/*
 * Carries a coroutine from wait to wait through its RoutineRun: a suspending wait parks the run
 * with its kind, due time and handle, and a later frame pass resumes that handle. Stopping a run
 * only marks it. Sweep frees marked runs, and only while no routine is executing, so the passes
 * can hold plain pointers to runs while the routines they resume start or stop others.
 */
#include "engine/routine_scheduler.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/pending.h"

namespace engine {

void Wait::Suspend(RoutineRun* run, std::coroutine_handle<> at) const {
    run->scheduler->Park(*run, kind_, seconds_, request_, at);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Write(LogType::Exception, "a routine failed with an unknown error");
    }
    // The failure ends the whole routine, nested ones included; the awaiting routine is not resumed.
    continuation = {};
    // The root may still be suspended at its co_await and so not done; this mark is what lets
    // Sweep free it.
    if (run) run->stopped = true;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    // 0 is never a started routine's id, since nextId_ begins at 1.
    if (routine.done()) return 0;
    auto run = std::make_unique<RoutineRun>();
    run->id = nextId_++;
    run->owner = &owner;
    run->scheduler = this;
    run->resumeAt = routine.handle();
    // Must be set before the first resume: a wait finds its run through the promise, and nested
    // routines copy the pointer from their parent.
    routine.handle().promise().run = run.get();
    run->root = std::move(routine);
    RoutineRun& started = *run;
    runs_.push_back(std::move(run));
    Resume(started);
    // Read before Sweep, which frees the run if it already ended without waiting.
    const RoutineId id = started.id;
    Sweep();
    return id;
}

void RoutineScheduler::Park(RoutineRun& run, Wait::Kind kind, double seconds, const Pending* request,
                            std::coroutine_handle<> at) {
    // This may be a nested routine's handle; its parent continues through the continuation once it
    // ends.
    run.resumeAt = at;
    run.waitKind = kind;
    run.request = request;
    run.waitFrame = clock_.frame();
    switch (kind) {
        case Wait::Kind::GameSeconds:
            run.due = clock_.time() + seconds;
            break;
        case Wait::Kind::RealSeconds:
            run.due = clock_.realTime() + seconds;
            break;
        default:
            // Waits without a time sort by the moment they were parked.
            run.due = clock_.time();
            break;
    }
}

void RoutineScheduler::Resume(RoutineRun& run) {
    if (run.stopped || run.running) return;
    run.running = true;
    ++depth_;
    run.resumeAt.resume();
    --depth_;
    run.running = false;
    if (run.root.done()) run.stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& run : runs_)
        if (run->id == id) run->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& run : runs_)
        if (run->owner == &owner) run->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(runs_.begin(), runs_.end(), [id](const auto& run) { return run->id == id && !run->stopped; });
}

// Timed waits last at least until the next frame: Seconds(0) parked in frame 7 resumes in frame 8.
// A request has no such limit and can resume in the frame it was parked.
bool RoutineScheduler::Ready(const RoutineRun& run, bool endOfFrame) const {
    if (run.stopped || run.running) return false;
    if (endOfFrame) return run.waitKind == Wait::Kind::EndOfFrame;
    switch (run.waitKind) {
        case Wait::Kind::NextFrame:
            return run.waitFrame < clock_.frame();
        case Wait::Kind::EndOfFrame:
            return false;
        case Wait::Kind::GameSeconds:
            return run.waitFrame < clock_.frame() && run.due <= clock_.time();
        case Wait::Kind::RealSeconds:
            return run.waitFrame < clock_.frame() && run.due <= clock_.realTime();
        case Wait::Kind::Request:
            return run.request == nullptr || run.request->IsDone();
    }
    return false;
}

// With game time 20 and real time 50, a real wait due at 48 gets key 18 and runs before a game
// wait due at 19.
double RoutineScheduler::SortKey(const RoutineRun& run) const {
    // Real-time waits are placed on the game clock by how long ago they fell due.
    if (run.waitKind == Wait::Kind::RealSeconds) return clock_.time() - (clock_.realTime() - run.due);
    return run.due;
}

void RoutineScheduler::RunFrame() {
    std::vector<RoutineRun*> ready;
    for (auto& run : runs_)
        if (Ready(*run, false)) ready.push_back(run.get());
    std::stable_sort(ready.begin(), ready.end(), [this](const RoutineRun* a, const RoutineRun* b) {
        const double ka = SortKey(*a), kb = SortKey(*b);
        return ka != kb ? ka < kb : a->id < b->id;
    });
    // A routine stopped by an earlier one in this list is skipped by Resume.
    for (RoutineRun* run : ready)
        Resume(*run);
    Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    std::vector<RoutineRun*> ready;
    for (auto& run : runs_)
        if (Ready(*run, true)) ready.push_back(run.get());
    // A routine that waits for the end of the frame again here is not in this list, so it resumes
    // in the next pass.
    for (RoutineRun* run : ready)
        Resume(*run);
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine that stops itself, or is stopped by what it runs, is freed once it is no longer executing.
    if (depth_ > 0) return;
    std::erase_if(runs_, [](const auto& run) { return run->stopped && !run->running; });
}

// Called from inside a routine, this only marks the runs; the outermost Start or pass frees them.
void RoutineScheduler::Clear() {
    for (auto& run : runs_)
        run->stopped = true;
    Sweep();
}

}  // namespace engine
