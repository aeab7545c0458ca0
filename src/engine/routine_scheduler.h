#pragma once
/// Runs the started routines of a scene: each frame it resumes those whose wait is over, by due time and then
/// in starting order, and it ends the routines of components that go away.
#include <coroutine>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;
class Clock;

struct RoutineRun {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> resumeAt;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    double due = 0;  // on the game clock, or the real clock for RealSeconds
    const Pending* request = nullptr;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool stopped = false;
    class RoutineScheduler* scheduler = nullptr;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    /// Resumes the routines waiting for a frame, for time or for a request.
    void RunFrame();
    /// Resumes the routines waiting for the end of the frame.
    void RunEndOfFrame();
    void Clear();
    std::size_t size() const { return runs_.size(); }

    // Called by a suspending wait.
    void Park(RoutineRun& run, Wait::Kind kind, double seconds, const Pending* request, std::coroutine_handle<> at);

  private:
    void Resume(RoutineRun& run);
    void Sweep();
    bool Ready(const RoutineRun& run, bool endOfFrame) const;
    double SortKey(const RoutineRun& run) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineRun>> runs_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
