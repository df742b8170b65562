/*
 * Turns each `co_await` in a routine into a request to the RunningRoutine that drives it: a
 * condition to poll, a wait for the end of the frame, or a nested coroutine to run first.
 */
#include "engine/tasks/Routine.h"

#include "engine/base/Time.h"
#include "engine/tasks/RunningRoutine.h"

namespace engine {
namespace {

/// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double kSlack = 1e-6;

}  // namespace

void Routine::promise_type::WaitUntil(std::function<bool()> isOver) {
    _runner->Wait(std::move(isOver), false);
}

void Routine::promise_type::WaitForEndOfFrame() {
    _runner->Wait({}, true);
}

void Routine::await_suspend(Coroutine caller) const {
    caller.promise()._runner->Enter(_coroutine);
}

void Routine::await_resume() const {
    // The caller resumes only once the nested routine is done, so its exception surfaces at the
    // caller's own `co_await`.
    if (_coroutine.promise()._error) std::rethrow_exception(_coroutine.promise()._error);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stop();
}

void RoutineHandle::await_suspend(Routine::Coroutine waiter) const {
    // The copied handle holds a weak pointer, so waiting does not keep the other routine alive,
    // and a freed one counts as ended.
    waiter.promise().WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

void GameSeconds::await_suspend(Routine::Coroutine waiter) const {
    waiter.promise().WaitUntil([end = Time::Now() + seconds - kSlack] { return Time::Now() >= end; });
}

void RealSeconds::await_suspend(Routine::Coroutine waiter) const {
    waiter.promise().WaitUntil([end = Time::RealNow() + seconds - kSlack] { return Time::RealNow() >= end; });
}

}  // namespace engine
