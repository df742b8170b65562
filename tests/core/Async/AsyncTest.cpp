/*
 * Drives the main-thread dispatcher and the bridge from tasks to coroutines one frame at a time.
 * Posted actions queue until frames are stepped, so the dispatcher tests post first, then step and
 * look at what ran. A failure comes back by one of two roads: as the fault of an awaited task, or
 * as a logged error collected with TakeErrors.
 */
#include <atomic>
#include <thread>

#include "core/Async/AsyncUtils.h"
#include "core/Async/MainThreadDispatcher.h"
#include "core/Exceptions.h"
#include "engine/scene/Scenes.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using AsyncTest = CoreTest;
using DispatcherThreadedTest = CoreTest;

TEST_F(AsyncTest, ABatchRunsInOrderPastAFailureAndLeavesNewPostsToTheNextFrame) {
    std::string story;
    MainThreadDispatcher::RunOnMainThread([&] {
        story += 'a';
        // Posted while its own batch is running, so it waits for a later one. Run in the same
        // batch, it would make the story "abc" after the first Step.
        MainThreadDispatcher::RunOnMainThread([&] { story += 'c'; });
    });
    MainThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("logged"); });
    MainThreadDispatcher::RunOnMainThread(nullptr);
    const Task<> failed = MainThreadDispatcher::AwaitOnMainThread([] { throw std::runtime_error("handed on"); });
    const Task<> empty = MainThreadDispatcher::AwaitOnMainThread(nullptr);
    MainThreadDispatcher::RunOnMainThread([&] { story += 'b'; });
    // Even a post made on the main thread is queued and not run inside the call.
    EXPECT_EQ(story, "");

    LoadScene(R"(<Object name="Second"><MainThreadDispatcher/></Object>)");
    Step();
    EXPECT_EQ(story, "ab");
    EXPECT_TRUE(empty.IsSuccessful());
    EXPECT_EQ(FaultOf(failed), "handed on");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("logged")));
    EXPECT_FALSE(Scenes::Find("Second"));
    Step(2);
    EXPECT_EQ(story, "abc");
}

TEST_F(AsyncTest, ADataCoroutineFinishesAFrameAfterItsTaskAndNeverAfterAFault) {
    auto& owner = Object::Create("Owner").Add<Behaviour>();
    const CompletionSource<int> source;
    const auto ready = AsyncUtils::ToDataCoroutine(Task<int>::FromResult(4), owner);
    const auto failing = AsyncUtils::ToDataCoroutine(source.GetTask(), owner);
    EXPECT_THAT([&] { ready.result(); },
                testing::ThrowsMessage<InvalidOperationException>(HasSubstr("data of Type int from unfinished")));
    Step();
    EXPECT_EQ(ready.result(), 4);
    EXPECT_FALSE(ready.coroutine.IsRunning());
    // Its source has no result yet, so this one keeps waiting while the other has ended.
    EXPECT_TRUE(failing.coroutine.IsRunning());

    const Task<bool> sawFault = AsyncUtils::OnFinish(source.GetTask(), [](auto task) { return task.IsFaulted(); });
    owner.Run(AsyncUtils::ToCoroutine(source.GetTask()));
    source.SetError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_TRUE(sawFault.Result());
    Step(3);
    EXPECT_FALSE(failing.finished());
    // One error comes from the data coroutine, the other from the plain one started on the owner.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost"), HasSubstr("lost")));
}

TEST_F(DispatcherThreadedTest, EveryThreadsPostsRunOnTheMainThreadInTheirOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    // The counters need no lock, because the posted actions that touch them all run on the main
    // thread.
    std::vector<int> next(kThreads);
    int ran = 0;
    std::atomic<int> posting = kThreads;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    // No dispatcher exists yet, and these threads cannot create one.
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = 0; i < kPosts; ++i) {
                MainThreadDispatcher::RunOnMainThread([&, thread, i] {
                    EXPECT_TRUE(MainThread::IsCurrent());
                    EXPECT_EQ(next[thread]++, i);
                    ++ran;
                });
            }
            // Lowered only after this thread's last post, so at zero everything has been queued.
            --posting;
        });
    }
    while (posting > 0) Step();
    // Posts queued after the last Step of the loop above may still be waiting; 4 * 500 = 2000 must
    // run in the end.
    StepUntil([&] { return ran == kThreads * kPosts; });
}

}  // namespace
