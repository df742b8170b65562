#pragma once

#include <functional>

namespace engine {

/// The thread that runs the frame loop.
class MainThread {
public:
    static bool IsCurrent();
    /// Runs `job` in the frame loop's task phase. Any thread may post.
    static void Post(std::function<void()> job);
    /// The same, but not before the next frame. Main thread only.
    static void PostForNextFrame(std::function<void()> job);

private:
    friend class FrameLoop;
    static void RunPosted();
};

/// The one background thread. It runs its jobs in the order they were posted.
class Worker {
public:
    static void Post(std::function<void()> job);
    /// Blocks until every posted job has run.
    static void Drain();

    /// In lockstep the worker runs only while a frame waits for it, so that a seed and a script replay exactly.
    static void SetLockstep(bool lockstep);
    static bool IsLockstep();
};

}  // namespace engine
