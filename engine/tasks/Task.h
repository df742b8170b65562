#pragma once

#include <memory>
#include <utility>

#include "engine/tasks/TaskState.h"
#include "engine/tasks/Threads.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise;

/// Finishes the task as the coroutine's frame goes: after its locals, whether it returned, threw or was cancelled.
template <class T>
class TaskPromiseOf : public TaskPromiseBase {
public:
    using TaskPromiseBase::TaskPromiseBase;
    ~TaskPromiseOf() { Finish(*_state, _state->value.has_value()); }
    Task<T> get_return_object() { return Task<T>(_state); }

protected:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

template <class T>
class TaskPromise : public TaskPromiseOf<T> {
public:
    using TaskPromiseOf<T>::TaskPromiseOf;
    void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseOf<void> {
public:
    using TaskPromiseOf::TaskPromiseOf;
    void return_void() { _state->value.emplace(); }
};

}  // namespace detail

/// Work that ends later, with a result or a fault. As a coroutine it runs its first step inside the call and needs
/// nobody to hold it; take its parameters by value. A fault that nobody looks at is logged.
///
/// Awaited on the main thread it resumes there, elsewhere on the worker. Routines can await it too.
/// A coroutine method of a `Tracked` object is cancelled at its next wait once the object is destroyed, so work that
/// must finish whatever becomes of the screen belongs in a static or free function.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    template <class... Value>
    static Task FromResult(Value&&... value);
    static Task FromError(std::exception_ptr error);

    bool IsCompleted() const { return _state->IsFinished(); }
    bool IsFaulted() const { return _state->IsFaulted(); }
    bool IsSuccessful() const { return IsCompleted() && !IsFaulted(); }
    std::exception_ptr Error() const { return _state->Error(); }

    /// Throws the fault, or `std::logic_error` while the task is unfinished.
    T Result() const {
        _state->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    /// Calls `next` with the result where an await would resume, unless the task faults or `owner` is gone by then.
    template <class Next>
    Task<> Then(const Tracked* owner, Next next) const;

    /// Calls `next` with this task on the thread that completes it, whatever the outcome.
    template <class Next>
    void WhenCompleted(Next next) const {
        _state->WhenFinished([task = *this, next]() mutable { next(task); });
    }

    bool await_ready() const { return _state->CanContinueAtOnce(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        if constexpr (detail::IsTaskPromise<Promise>) {
            // The coroutine may resume on another thread, and free this handle, before the call returns.
            const auto state = _state;
            state->ResumeWhenFinished(coroutine.promise().Resumer(coroutine));
        } else {
            coroutine.promise().WaitUntil([this] { return IsCompleted(); });
        }
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskResult<T>> _state;
};

/// Completes a task by hand, from any thread. Only the first outcome counts.
/// When the last copy of a source goes without one, its task is cancelled.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto state = _producer->state;
        if (!state->Claim()) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish(nullptr);
    }

    void SetError(std::exception_ptr error) const {
        const auto state = _producer->state;
        if (state->Claim()) state->Finish(std::move(error));
    }

private:
    struct Producer {
        std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
        ~Producer() {
            if (state->Claim()) state->Finish(detail::CancelledError());
        }
    };

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

/// `co_await OnWorker()` continues a task on the worker thread.
struct OnWorker : std::suspend_always {
    template <detail::IsTaskPromise Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        Worker::Post(coroutine.promise().Resumer(coroutine));
    }
};

namespace detail {

template <class T, class Next>
Task<> Chain(const Tracked& /*owner*/, Task<T> task, Next next) {
    if constexpr (std::is_void_v<T>) {
        co_await task;
        next();
    } else {
        next(co_await task);
    }
}

}  // namespace detail

template <class T>
template <class... Value>
Task<T> Task<T>::FromResult(Value&&... value) {
    const CompletionSource<T> source;
    source.SetResult(std::forward<Value>(value)...);
    return source.GetTask();
}

template <class T>
Task<T> Task<T>::FromError(std::exception_ptr error) {
    const CompletionSource<T> source;
    source.SetError(std::move(error));
    return source.GetTask();
}

template <class T>
template <class Next>
Task<> Task<T>::Then(const Tracked* owner, Next next) const {
    return detail::Chain(*owner, *this, std::move(next));
}

}  // namespace engine
