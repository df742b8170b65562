/*
 * Drives the `Update` signal and the action queue from a hidden object that survives scene loads.
 * That object calls `ExecuteUpdate` each frame, which serves the signal's handlers first and then
 * at most one queued action. Delayed actions bypass the queue and run as routines on the same
 * object, so `Preprocess` has to come before them.
 */
#include "kestrin/Service/EventService.h"

#include "kestrin/Service/EventServiceMonobehaviour.h"

namespace Kestrin {
namespace {

engine::Routine WaitAndRun(EventService::Action action, float time) {
    co_await engine::RealSeconds(time);
    if (action) action();
}

}  // namespace

void EventService::Preprocess() {
    if (IsExitApplicationStarted) return;
    engine::Object& object = engine::Object::Create("EventService");
    _behaviour = object.Add<EventServiceMonobehaviour>();
    object.hidden = true;
    _behaviour->EventService = this;
    object.KeepAcrossLoads();
}

void EventService::QueueAction(Action action) {
    _actionsPerFrame.push(std::move(action));
}

engine::RoutineHandle EventService::QueueDelayedAction(Action action, float time) {
    return StartRoutine(WaitAndRun(std::move(action), time));
}

engine::RoutineHandle EventService::StartRoutine(engine::Routine routine) {
    return _behaviour->Run(std::move(routine));
}

void EventService::ExecuteUpdate() {
    _update.Invoke();
    if (_actionsPerFrame.empty()) return;
    // Taken off the queue before it runs, so an action may queue another, which waits for a later
    // frame.
    const Action action = std::move(_actionsPerFrame.front());
    _actionsPerFrame.pop();
    if (action) action();
}

void EventService::ExecuteApplicationQuit() {
    _applicationQuit.Invoke();
    IsExitApplicationStarted = true;
}

}  // namespace Kestrin
