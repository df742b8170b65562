/*
 * Keeps two job queues, one that RunPosted empties on its caller's thread and one served in
 * posting order by a worker thread. The worker's state is guarded by one mutex, and edits made
 * through Change wake both Serve and Drain to test their conditions again. In lockstep the worker
 * takes jobs only while a Drain is waiting.
 */
#include "engine/tasks/Threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

using Job = std::function<void()>;

const std::thread::id kMainThread = std::this_thread::get_id();

struct MainQueue {
    std::mutex mutex;
    std::vector<Job> jobs;
};

class WorkerThread {
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    ~WorkerThread() {
        // Serve tests this flag before taking a job, so the join waits at most for the job already
        // running.
        Change([&] { _stopping = true; });
        if (_thread.joinable()) _thread.join();
    }

    void Post(Job job) {
        Change([&] {
            _jobs.push_back(std::move(job));
            if (!_thread.joinable()) _thread = std::thread([this] { Serve(); });
        });
    }

    void Drain() {
        std::unique_lock lock(_mutex);
        if (IsIdle()) return;
        _draining = true;
        _changed.notify_all();
        // Jobs that other jobs post to the worker meanwhile are waited for too.
        _changed.wait(lock, [&] { return IsIdle(); });
        _draining = false;
    }

    void SetLockstep(bool lockstep) {
        Change([&] { _lockstep = lockstep; });
    }

    bool IsLockstep() {
        const std::lock_guard lock(_mutex);
        return _lockstep;
    }

private:
    template <class Edit>
    void Change(Edit edit) {
        const std::lock_guard lock(_mutex);
        edit();
        _changed.notify_all();
    }

    bool IsIdle() const { return _jobs.empty() && !_busy; }

    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [&] { return _stopping || (!_jobs.empty() && (!_lockstep || _draining)); });
            if (_stopping) return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            lock.unlock();
            // The exchange destroys the job and its captures before the lock is retaken, so a
            // destructor that posts cannot deadlock, and Drain waits for it as well.
            Log::Guard(std::exchange(job, nullptr));
            lock.lock();
            _busy = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    // Jobs left at exit are neither run nor destroyed: either could reach services that are already gone.
    std::deque<Job>& _jobs = Immortal<std::deque<Job>>();
    // Covers the time when a job has left the queue but is still running; without it Drain could
    // return too early.
    bool _busy = false;
    bool _lockstep = false;
    bool _draining = false;
    bool _stopping = false;
    std::thread _thread;
};

WorkerThread theWorker;

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == kMainThread;
}

void MainThread::Post(Job job) {
    auto& queue = Immortal<MainQueue>();
    const std::lock_guard lock(queue.mutex);
    queue.jobs.push_back(std::move(job));
}

void MainThread::PostForNextFrame(Job job) {
    // A job posted in frame 7 and reached in frame 7 goes back on the queue for the next batch;
    // reached in frame 8, it runs at once.
    Post([job = std::move(job), frame = Time::Frame()] { Time::Frame() > frame ? job() : Post(job); });
}

void MainThread::RunPosted() {
    auto& queue = Immortal<MainQueue>();
    std::vector<Job> batch;
    {
        const std::lock_guard lock(queue.mutex);
        // Taking the whole queue lets jobs post without deadlock, and puts what they post in the
        // next batch instead of prolonging this one.
        batch.swap(queue.jobs);
    }
    for (const Job& job : batch) Log::Guard(job);
}

void Worker::Post(Job job) {
    theWorker.Post(std::move(job));
}

void Worker::Drain() {
    theWorker.Drain();
}

void Worker::SetLockstep(bool lockstep) {
    theWorker.SetLockstep(lockstep);
}

bool Worker::IsLockstep() {
    return theWorker.IsLockstep();
}

}  // namespace engine
