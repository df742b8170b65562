#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tasks/Routine.h"

namespace engine {

/// A started routine with the routines it is waiting in, and the frame loop's list of them all.
class RunningRoutine {
public:
    RunningRoutine(Routine routine, Lifetime host);

    /// Runs the first step. The routine stops when `host` is over.
    static RoutineHandle Start(Routine routine, Lifetime host);
    static void ResumeDue(bool endOfFrame);
    /// Frees the routines that have ended or stopped.
    static void Sweep();

    bool IsRunning() const;
    void Stop() { _stopped = true; }

    void Enter(Routine::Coroutine nested);
    void Wait(std::function<bool()> isOver, bool endOfFrame);

private:
    bool IsDue(bool endOfFrame) const;
    void Step();

    Routine _outermost;
    std::vector<Routine::Coroutine> _stack;
    Lifetime _host;
    std::function<bool()> _isOver;
    std::int64_t _waitBegan = 0;
    bool _isWaiting = false;
    bool _waitsForEndOfFrame = false;
    bool _stopped = false;
};

}  // namespace engine
