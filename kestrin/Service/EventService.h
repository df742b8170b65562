#pragma once

#include <functional>
#include <queue>

#include "engine/tasks/Routine.h"
#include "kestrin/Service/IService.h"
#include "kestrin/Signal/Signal.h"

namespace Kestrin {

class EventServiceMonobehaviour;

/// Turns the frame loop and the application's callbacks into signals, and runs actions later.
class EventService final : public IService {
public:
    using Action = std::function<void()>;

    bool IsExitApplicationStarted = false;

    Signal<>& Update() { return _update; }
    // Not called by the game; kept on purpose.
    Signal<>& LateUpdate() { return _lateUpdate; }
    // Not called by the game; kept on purpose.
    Signal<>& FixedUpdate() { return _fixedUpdate; }
    // Not called by the game; kept on purpose.
    Signal<>& ApplicationQuit() { return _applicationQuit; }
    // Not called by the game; kept on purpose.
    Signal<bool>& ApplicationFocus() { return _applicationFocus; }
    // Not called by the game; kept on purpose.
    const std::queue<Action>& ActionsPerFrame() const { return _actionsPerFrame; }

    void Preprocess() override;
    void Postprocess() override {}

    // Not called by the game; kept on purpose.
    /// Queued actions run one a frame, oldest first.
    void QueueAction(Action action);
    // Not called by the game; kept on purpose.
    /// `time` is in seconds of real time.
    engine::RoutineHandle QueueDelayedAction(Action action, float time);
    // Not called by the game; kept on purpose.
    /// The routine outlives scene loads.
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    // Not called by the game; kept on purpose.
    void StopRoutine(const engine::RoutineHandle& routine) { routine.Stop(); }

    void ExecuteUpdate();
    void ExecuteLateUpdate() { _lateUpdate.Invoke(); }
    void ExecuteFixedUpdate() { _fixedUpdate.Invoke(); }
    void ExecuteApplicationFocus(bool focus) { _applicationFocus.Invoke(focus); }
    void ExecuteApplicationQuit();

private:
    Signal<> _update;
    Signal<> _lateUpdate;
    Signal<> _fixedUpdate;
    Signal<> _applicationQuit;
    Signal<bool> _applicationFocus;
    std::queue<Action> _actionsPerFrame;
    engine::Ref<EventServiceMonobehaviour> _behaviour;
};

}  // namespace Kestrin
