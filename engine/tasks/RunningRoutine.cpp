/*
 * Drives each started routine as a stack of coroutines with the innermost on top. Start runs one
 * up to its first wait, ResumeDue steps those whose wait is over, and Sweep drops the ones that no
 * longer run. Within a step, awaiting a nested routine pushes it through Enter, and its end pops
 * back to the caller. Stopping only sets a flag, so a routine can stop itself while its coroutine
 * is executing.
 */
#include "engine/tasks/RunningRoutine.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

using Routines = std::vector<std::shared_ptr<RunningRoutine>>;

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, Lifetime host)
    : _outermost(std::move(routine)), _host(std::move(host)) {
    Enter(_outermost._coroutine);
}

RoutineHandle RunningRoutine::Start(Routine routine, Lifetime host) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), std::move(host));
    Immortal<Routines>().push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void RunningRoutine::ResumeDue(bool endOfFrame) {
    const auto& routines = Immortal<Routines>();
    // The count is fixed first, so routines started during this pass are left for a later one.
    // Indexing survives the reallocation that such a start can cause.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        try {
            if (routine.IsDue(endOfFrame)) routine.Step();
        } catch (...) {
            // A coroutine's own exception stays in its promise, so what arrives here comes from a
            // wait condition, which would otherwise be polled again.
            routine.Stop();
            Log::Exception(std::current_exception());
        }
    }
}

void RunningRoutine::Sweep() {
    auto& routines = Immortal<Routines>();
    // Freed only once the list is whole again, since the locals of a stopped routine may start another.
    Routines ended;
    for (auto& routine : routines) {
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

bool RunningRoutine::IsRunning() const {
    // One orphaned coroutine anywhere in the stack ends the whole routine, its callers included.
    return !_stopped && !_stack.empty() && !_host.IsOver() &&
           std::none_of(_stack.begin(), _stack.end(), [](auto coroutine) { return coroutine.promise().IsOrphaned(); });
}

void RunningRoutine::Enter(Routine::Coroutine nested) {
    nested.promise()._runner = this;
    _stack.push_back(nested);
}

void RunningRoutine::Wait(std::function<bool()> isOver, bool endOfFrame) {
    _isOver = std::move(isOver);
    _waitBegan = Time::Frame();
    _isWaiting = true;
    _waitsForEndOfFrame = endOfFrame;
}

bool RunningRoutine::IsDue(bool endOfFrame) const {
    if (endOfFrame != _waitsForEndOfFrame || !IsRunning()) return false;
    // A wait begun in frame 10 is first polled in frame 11. An end-of-frame wait skips that check
    // and can end in the frame it began.
    return endOfFrame || (Time::Frame() > _waitBegan && (!_isOver || _isOver()));
}

void RunningRoutine::Step() {
    _isWaiting = false;
    while (!_isWaiting && IsRunning()) {
        // Copied because resuming may push onto the stack and move its elements.
        const Routine::Coroutine current = _stack.back();
        current.resume();
        if (!current.done()) continue;
        _stack.pop_back();
        // A nested routine hands its exception to its caller instead.
        if (_stack.empty() && current.promise()._error) Log::Exception(current.promise()._error);
    }
}

}  // namespace engine
