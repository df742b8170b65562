#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine::detail {

/// What the handles of one task share: its outcome and who waits for it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a fault that nobody looked at.
    ~TaskState();

    /// True for the one caller who may then store the result and `Finish`.
    bool Claim() { return !_claimed.exchange(true); }
    void Finish(std::exception_ptr error);

    bool IsFinished() const { return _finished; }
    bool IsFaulted() const { return _finished && _error; }
    std::exception_ptr Error();
    /// Throws the fault, or `std::logic_error` while the task is unfinished.
    void RequireSuccess();

    /// Runs `continuation` on the finishing thread, or at once when the task has finished.
    void WhenFinished(std::function<void()> continuation);

    bool CanContinueAtOnce() const;
    /// Runs `resume` on the main thread when called there, else on the worker; never within this call.
    void ResumeWhenFinished(std::function<void()> resume);

private:
    bool TryEnlist(std::function<void()>& continuation);

    std::mutex _mutex;
    std::vector<std::function<void()>> _continuations;
    std::exception_ptr _error;
    bool _finishedOnMainThread = false;
    std::atomic<bool> _claimed = false;
    std::atomic<bool> _finished = false;
    std::atomic<bool> _observed = false;
};

struct Nothing {};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>> value;
};

std::exception_ptr CancelledError();

/// Ties a coroutine to its first argument, which for a method is its object.
class OwnedCoroutine {
public:
    OwnedCoroutine() = default;
    template <IsTracked Owner, class... Args>
    explicit OwnedCoroutine(Owner& owner, Args&...) : _owner(owner.GetLifetime()) {}

    bool IsOrphaned() const { return _owner.IsOver(); }

private:
    Lifetime _owner;
};

class TaskPromiseBase : public OwnedCoroutine {
public:
    using OwnedCoroutine::OwnedCoroutine;

    std::suspend_never initial_suspend() noexcept {
        ++unfinished;
        return {};
    }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

    /// A job that resumes the coroutine, or cancels it when its owner is gone by then.
    std::function<void()> Resumer(std::coroutine_handle<> coroutine) {
        return [this, coroutine] { IsOrphaned() ? coroutine.destroy() : coroutine.resume(); };
    }

    static inline std::atomic<int> unfinished = 0;

protected:
    void Finish(TaskState& state, bool hasResult);

private:
    std::exception_ptr _error;
};

template <class Promise>
concept IsTaskPromise = std::is_base_of_v<TaskPromiseBase, Promise>;

}  // namespace engine::detail
