/*
 * Brings behaviours into the frame through one shared record: a roster of the enabled ones and a
 * queue of those still to be started. `SetLive`, reached through `Component::Refresh`, fills both,
 * `StartPending` empties the queue, and `CallAll` passes over whatever has not started. A routine
 * from `Run` hangs on the object staying switched on, a delayed call on the component's own
 * lifetime.
 */
#include "engine/scene/Behaviour.h"

#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/tasks/RunningRoutine.h"

namespace engine {
namespace {

struct Behaviours {
    Roster<Behaviour> enabled;
    std::vector<Ref<Behaviour>> awaitingStart;
};

}  // namespace

RoutineHandle Behaviour::Run(Routine routine) {
    if (!Owner().IsActiveInHierarchy()) {
        Log::Warning("[Behaviour/Run] {} is switched off and cannot run a routine", Owner().Path());
        return {};
    }
    if (!_switchedOn) _switchedOn.emplace();
    return RunningRoutine::Start(std::move(routine), _switchedOn->GetLifetime());
}

void Behaviour::CallAfter(std::string_view operation, float seconds) {
    const OperationInfo* info = GetType().FindOperation(operation);
    if (!info || info->argument) {
        throw std::logic_error(fmt::format("{} describes no operation {}()", GetType().name, operation));
    }
    // Drops the calls that have finished, since nothing else shortens the list.
    std::erase_if(_delayedCalls, [](const DelayedCall& call) { return !call.wait.IsRunning(); });
    _delayedCalls.push_back({info->name, RunningRoutine::Start(WaitAndCall(info->name, seconds), GetLifetime())});
}

void Behaviour::CancelCalls(std::string_view operation) {
    for (const DelayedCall& call : _delayedCalls) {
        if (call.operation == operation) call.wait.Stop();
    }
}

Routine Behaviour::WaitAndCall(std::string operation, float seconds) {
    co_await GameSeconds(seconds);
    TryCall(operation);
}

void Behaviour::SetLive(bool live) {
    auto& behaviours = Immortal<Behaviours>();
    if (live) {
        behaviours.enabled.Add(*this);
        if (!_hasStarted) behaviours.awaitingStart.emplace_back(this);
    } else {
        behaviours.enabled.Remove(*this);
        _listening.Clear();
    }
    Component::SetLive(live);
    // An OnEnable that switched its own object off may have gone on to listen.
    if (!IsActiveAndEnabled()) _listening.Clear();
}

void Behaviour::StartPending() {
    auto& awaitingStart = Immortal<Behaviours>().awaitingStart;
    // `OnStart` may enable further behaviours, so the queue is swapped out before the loop and
    // checked again after it.
    while (!awaitingStart.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(awaitingStart, {})) {
            // A behaviour disabled and enabled again before its start is queued twice, and
            // `_hasStarted` skips the second entry. One that is off now is dropped unmarked, so
            // its next enabling queues it again.
            if (!behaviour || !behaviour->IsActiveAndEnabled() || std::exchange(behaviour->_hasStarted, true)) continue;
            Log::Guard([&] { behaviour->OnStart(); });
        }
    }
}

void Behaviour::CallAll(void (Behaviour::*callback)()) {
    Immortal<Behaviours>().enabled.ForEach([callback](Behaviour& behaviour) {
        if (behaviour._hasStarted) (behaviour.*callback)();
    });
}

// Unlike `CallAll`, this also reaches behaviours that have not started.
void Behaviour::FocusAll(bool hasFocus) {
    Immortal<Behaviours>().enabled.ForEach([hasFocus](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

}  // namespace engine
