#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

/// Lets any thread hand an action to the main thread. Actions run in the order they were posted, in the dispatcher's
/// next frame: never inside the call, and never in the batch that posted them.
class MainThreadDispatcher final : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    /// Creates the dispatcher unless it exists. Main thread only.
    static void Initialize();

    /// What the action throws is logged.
    static void RunOnMainThread(Action action);
    /// The task completes once the action has run, or faults with what it threw.
    static engine::Task<> AwaitOnMainThread(Action action);

private:
    void OnFrame() override;
    void OnDestroy() override;

    static inline engine::Ref<MainThreadDispatcher> _instance;
};
