#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tasks/TaskState.h"
#include "engine/tasks/Threads.h"

namespace engine {

class RunningRoutine;

/// Steps spread over frames. `Behaviour::Run` starts one; `co_await` inside another runs it to its end.
/// Take its parameters by value. It stops for good when its host's object is switched off, or when the object whose
/// method it is gets destroyed.
class [[nodiscard]] Routine {
public:
    class promise_type : public detail::OwnedCoroutine {
    public:
        using OwnedCoroutine::OwnedCoroutine;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { _error = std::current_exception(); }

        /// Suspends until a later frame in which `isOver` (if given) holds.
        void WaitUntil(std::function<bool()> isOver);
        void WaitForEndOfFrame();

    private:
        friend class Routine;
        friend class RunningRoutine;
        RunningRoutine* _runner = nullptr;
        std::exception_ptr _error;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Refers to a started routine. Another routine can `co_await` it, which lasts until it has ended, thrown or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Does nothing when the routine is not running.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Coroutine waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// The waits of a routine. `NextFrame` also serves in a task on the main thread.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Coroutine waiter) const { waiter.promise().WaitUntil({}); }
    template <detail::IsTaskPromise Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        MainThread::PostForNextFrame(waiter.promise().Resumer(waiter));
    }
};

/// Until after this frame's drawing.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Coroutine waiter) const { waiter.promise().WaitForEndOfFrame(); }
};

/// At least until the next frame.
struct GameSeconds : std::suspend_always {
    explicit GameSeconds(float duration) : seconds(duration) {}
    void await_suspend(Routine::Coroutine waiter) const;
    float seconds;
};

struct RealSeconds : std::suspend_always {
    explicit RealSeconds(float duration) : seconds(duration) {}
    void await_suspend(Routine::Coroutine waiter) const;
    float seconds;
};

/// Not at all when the condition already holds.
struct Until : std::suspend_always {
    explicit Until(std::function<bool()> isOver) : condition(std::move(isOver)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Coroutine waiter) const { waiter.promise().WaitUntil(condition); }
    std::function<bool()> condition;
};

}  // namespace engine
