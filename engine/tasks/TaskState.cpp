/*
 * Carries a task's outcome to whoever waits for it, across threads. Finish stores the outcome
 * under the mutex, then runs the continuations queued so far. TryEnlist refuses later ones, which
 * their callers run or post themselves, so none is lost between the two.
 */
#include "engine/tasks/TaskState.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/Threads.h"

namespace engine::detail {

TaskState::~TaskState() {
    if (_error && !_observed) Log::Exception(_error);
}

void TaskState::Finish(std::exception_ptr error) {
    std::vector<std::function<void()>> continuations;
    {
        const std::lock_guard lock(_mutex);
        _error = std::move(error);
        _finishedOnMainThread = MainThread::IsCurrent();
        // Set after the error, because Error reads that without the lock once it sees this flag.
        _finished = true;
        continuations.swap(_continuations);
    }
    // Run outside the lock, since a continuation may call back into this state and the mutex is
    // not recursive.
    for (const auto& continuation : continuations) Log::Guard(continuation);
}

std::exception_ptr TaskState::Error() {
    if (!_finished) return nullptr;
    _observed = true;
    return _error;
}

void TaskState::RequireSuccess() {
    if (!_finished) throw std::logic_error("Read the result of an unfinished task");
    if (const std::exception_ptr error = Error()) std::rethrow_exception(error);
}

bool TaskState::TryEnlist(std::function<void()>& continuation) {
    const std::lock_guard lock(_mutex);
    if (_finished) return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskState::WhenFinished(std::function<void()> continuation) {
    if (!TryEnlist(continuation)) Log::Guard(continuation);
}

// The main thread always waits for what the worker finished, so that its order of steps does not depend on a race.
bool TaskState::CanContinueAtOnce() const {
    return _finished && (_finishedOnMainThread || !MainThread::IsCurrent());
}

void TaskState::ResumeWhenFinished(std::function<void()> resume) {
    const bool onMainThread = MainThread::IsCurrent();
    const auto post = onMainThread ? &MainThread::Post : &Worker::Post;
    // A main-thread waiter resumes directly if the task also finishes there; in the other cases
    // the job is posted to the waiter's side.
    std::function<void()> continuation = [=] { onMainThread&& MainThread::IsCurrent() ? resume() : post(resume); };
    if (!TryEnlist(continuation)) post(std::move(resume));
}

std::exception_ptr CancelledError() {
    return std::make_exception_ptr(Cancelled());
}

void TaskPromiseBase::Finish(TaskState& state, bool hasResult) {
    // Neither an error nor a result means the coroutine was destroyed before it returned, which
    // counts as cancelled.
    state.Finish(_error || hasResult ? std::move(_error) : CancelledError());
    --unfinished;
}

}  // namespace engine::detail
