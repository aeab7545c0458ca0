#pragma once
/// A timed routine: a C++20 coroutine owned by a component. It runs up to its first wait when it is started and
/// ends when its object is deactivated or destroyed. `co_await` one of the waits below, or another Routine to
/// run it to its end first.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class Pending;
struct RoutineRun;

/// What a routine waits for. Trivially destructible on purpose: see the note on co_await temporaries in the
/// design notes of the engine.
class Wait {
  public:
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Request };

    static Wait NextFrame() { return Wait(Kind::NextFrame, 0, nullptr); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0, nullptr); }
    static Wait GameSeconds(double seconds) { return Wait(Kind::GameSeconds, seconds, nullptr); }
    static Wait RealSeconds(double seconds) { return Wait(Kind::RealSeconds, seconds, nullptr); }
    /// The routine resumes in the first frame in which the request is done; it must outlive the wait.
    static Wait Request(const Pending& request) { return Wait(Kind::Request, 0, &request); }

    Kind kind() const { return kind_; }
    double seconds() const { return seconds_; }
    const Pending* request() const { return request_; }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Suspend(handle.promise().run, handle);
    }
    void await_resume() const noexcept {}

  private:
    Wait(Kind kind, double seconds, const Pending* request) : kind_(kind), seconds_(seconds), request_(request) {}
    void Suspend(RoutineRun* run, std::coroutine_handle<> at) const;

    Kind kind_;
    double seconds_;
    const Pending* request_;
};

inline Wait NextFrame() {
    return Wait::NextFrame();
}
inline Wait EndOfFrame() {
    return Wait::EndOfFrame();
}
/// Scaled game time.
inline Wait Seconds(double seconds) {
    return Wait::GameSeconds(seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait::RealSeconds(seconds);
}
inline Wait Until(const Pending& request) {
    return Wait::Request(request);
}

class Routine {
  public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    auto next = done.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool done() const { return !handle_ || handle_.done(); }
    std::coroutine_handle<promise_type> handle() const { return handle_; }

    /// Awaiting a routine runs it inside the awaiting one, which resumes when it ends.
    struct Nested {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
            child.promise().run = parent.promise().run;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Nested operator co_await() && noexcept { return Nested{handle_}; }

  private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

/// Identifies a started routine, for StopRoutine.
using RoutineId = std::uint64_t;

}  // namespace engine
