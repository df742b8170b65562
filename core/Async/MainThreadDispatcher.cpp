/*
 * Moves actions from any thread to the main thread through a locked queue. `RunOnMainThread` fills
 * the backlog and sees to it that a dispatcher gets created; `OnFrame` takes the whole backlog as
 * one batch and runs it. The queue lives apart from the dispatcher, so actions posted before there
 * is one wait for its first frame.
 */
#include "core/Async/MainThreadDispatcher.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/Immortal.h"

namespace {

struct Queue {
    static constexpr std::size_t kRoom = 16;

    Queue() {
        backlog.reserve(kRoom);
        actions.reserve(kRoom);
    }

    std::mutex mutex;
    std::vector<MainThreadDispatcher::Action> backlog;
    /// The batch being run. It trades places with the backlog, so neither is allocated again.
    std::vector<MainThreadDispatcher::Action> actions;
    std::atomic<bool> queued = false;
    std::atomic<bool> hasDispatcher = false;
};

}  // namespace

void MainThreadDispatcher::Initialize() {
    if (_instance) return;
    engine::Object& object = engine::Object::Create("MainThreadDispatcher");
    _instance = object.Add<MainThreadDispatcher>();
    object.hidden = true;
    object.KeepAcrossLoads();
    engine::Immortal<Queue>().hasDispatcher = true;
}

void MainThreadDispatcher::RunOnMainThread(Action action) {
    auto& queue = engine::Immortal<Queue>();
    if (engine::MainThread::IsCurrent()) {
        Initialize();
    } else if (!queue.hasDispatcher) {
        // Several threads may get here before the first post has run. The extra calls find
        // `_instance` set and return.
        engine::MainThread::Post(&Initialize);
    }
    const std::lock_guard lock(queue.mutex);
    queue.backlog.push_back(std::move(action));
    queue.queued = true;
}

engine::Task<> MainThreadDispatcher::AwaitOnMainThread(Action action) {
    const engine::CompletionSource<> source;
    // The error is caught here, so it reaches the task and not the log. An empty action still
    // completes the task. Blocking the main thread on that task would hold up the very `OnFrame`
    // that completes it.
    RunOnMainThread([source, action = std::move(action)] {
        try {
            if (action) action();
            source.SetResult();
        } catch (...) {
            source.SetError(std::current_exception());
        }
    });
    return source.GetTask();
}

void MainThreadDispatcher::OnFrame() {
    if (_instance != this) return Owner().Destroy();
    auto& queue = engine::Immortal<Queue>();
    if (!queue.queued) return;
    {
        const std::lock_guard lock(queue.mutex);
        queue.backlog.swap(queue.actions);
        // Cleared under the same lock as the swap, or a post in between could lose its flag and
        // lie unnoticed.
        queue.queued = false;
    }
    // Run without the lock, since an action may itself post and the mutex cannot be taken twice by
    // one thread.
    for (const Action& action : queue.actions) {
        if (action) engine::Log::Guard(action);
    }
    queue.actions.clear();
}

void MainThreadDispatcher::OnDestroy() {
    if (_instance == this) engine::Immortal<Queue>().hasDispatcher = false;
}
