/*
 * Checks that tasks move between the worker and the main thread, and how results, failures and
 * cancellation reach those who wait. Doubled computes or throws on the worker; Collect awaits it
 * and must be back on the main thread to store the result. Results are delivered while frames run,
 * so tests call Step or Await before they look. Most tests use the worker as the fixture sets it
 * up, and one turns lockstep off.
 */
#include <thread>

#include "engine/FrameLoop.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using TaskTest = test::EngineTest;
using TaskThreadedTest = test::EngineTest;

Task<int> Doubled(int number) {
    co_await OnWorker();
    EXPECT_FALSE(MainThread::IsCurrent());
    if (number < 0) throw std::runtime_error("negative");
    co_return number * 2;
}

Task<> Collect(int number, std::vector<int>* results) {
    const int doubled = co_await Doubled(number);
    EXPECT_TRUE(MainThread::IsCurrent());
    results->push_back(doubled);
}

struct Waiter : Behaviour {
    // The task keeps its own copy of the shared pointer, so the use count tells whether its state
    // has been freed.
    Task<> Hold(Task<> task, std::shared_ptr<int> held) {
        co_await task;
        ++*held;
    }
};

TEST_F(TaskThreadedTest, RequestsResumeOnTheMainThreadInOrderAndNeverInsideTheCall) {
    // Lets the worker truly run alongside, so results may be ready while requests are still being
    // made.
    Worker::SetLockstep(false);
    std::vector<int> results;
    for (int i = 0; i < 2000; ++i) Collect(i, &results);
    EXPECT_THAT(results, IsEmpty());
    // Drain lets the worker finish; the step then resumes the waiting tasks in the order of their
    // requests.
    Worker::Drain();
    Step();
    ASSERT_EQ(results.size(), 2000U);
    EXPECT_TRUE(std::is_sorted(results.begin(), results.end()));
}

// The threads hold copies of the source that share one outcome. The continuation adds what it
// gets, so running twice would give a sum that differs from the final result. It may run on any of
// three threads, hence the atomic, which is read only after both have ended.
TEST_F(TaskThreadedTest, OnlyTheFirstOfRacingOutcomesCounts) {
    for (int round = 0; round < 200; ++round) {
        const CompletionSource<int> source;
        std::atomic<int> continued = 0;
        std::thread first([source] { source.SetResult(1); });
        std::thread second([source] { source.SetResult(2); });
        source.GetTask().WhenCompleted([&](const Task<int>& task) { continued += task.Result(); });
        first.join();
        second.join();
        EXPECT_EQ(continued, source.GetTask().Result());
    }
}

TEST_F(TaskTest, AFaultReachesWhoeverAwaitsItAndIsLoggedOnlyWhenNobodyDoes) {
    std::vector<int> results;
    // Await hands the failure to the test, so it counts as seen and is not logged.
    EXPECT_THROW(Await(Collect(-1, &results)), std::runtime_error);
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Then takes only a function for success, so nobody receives this failure and it goes to the
    // log.
    Doubled(-1).Then(this, [](int) { ADD_FAILURE(); });
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(TaskTest, ATaskIsSilentlyCancelledWithItsOwnerOrItsSource) {
    const auto held = std::make_shared<int>(0);
    Object& object = Object::Create("Waiter");
    auto& waiter = object.Add<Waiter>();

    // The temporary source dies at the end of this statement with its task unfinished, which
    // cancels whoever waits for it.
    const Task<> abandoned = waiter.Hold(CompletionSource<>().GetTask(), held);
    EXPECT_THROW(abandoned.Result(), Cancelled);

    const CompletionSource<> source;
    const Task<> orphaned = waiter.Hold(source.GetTask(), held);
    source.GetTask().Then(&waiter, [] { ADD_FAILURE(); });
    object.Destroy();
    Step();
    // The result comes after the owner is gone, so neither the task nor the function passed to
    // Then may run.
    source.SetResult();
    EXPECT_THROW(orphaned.Result(), Cancelled);
    EXPECT_EQ(*held, 0);
    // Only the test's own pointer is left: both cancelled tasks have released their copies.
    EXPECT_EQ(held.use_count(), 1);
}

Task<> SlowSave(bool* saved) {
    for (int i = 0; i < 20; ++i) co_await Doubled(i);
    *saved = true;
}

// The save needs twenty trips to the worker, and Quit must see them all through before it returns.
TEST_F(TaskTest, QuittingFinishesTheTasksUnderWay) {
    bool saved = false;
    SlowSave(&saved);
    FrameLoop::Quit();
    EXPECT_TRUE(saved);
}

}  // namespace
