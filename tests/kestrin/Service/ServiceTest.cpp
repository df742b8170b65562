/*
 * Checks the service registry, the signal type and the event service by the order in which things
 * happen. Services and handlers append short marks to one shared string, so a single comparison
 * shows what ran, how often and in which sequence. Errors are caught and logged by the code under
 * test, and the tests collect them with TakeErrors.
 */
#include "engine/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "kestrin/Service/EventService.h"
#include "kestrin/Service/ServiceProvider.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Kestrin;
using testing::ElementsAre;

std::string story;

// Each pair of arguments makes a separate service type. It writes '+' and its letter when it is
// set up and '-' and its letter when it is ended.
template <char Name, int Rank>
struct Probe : IService {
    void Preprocess() override { story += {'+', Name}; }
    void Postprocess() override { story += {'-', Name}; }
    int Priority() const override { return Rank; }
};
using Late = Probe<'L', 5>;
using Early = Probe<'E', -5>;

// Throws while being constructed, so no '+' is written and the provider has nothing to return.
struct Broken : Early {
    Broken() { throw std::runtime_error("no"); }
};

class ServiceTest : public test::EngineTest {
public:
    void Note(int number, char letter) { story += std::to_string(number) + letter; }
    void NoteQuit() { story += "quit"; }
    void NoteFocus(bool focus) { story += focus ? "on " : "off "; }
    void Fail() { throw std::runtime_error("handler failed"); }
};

TEST_F(ServiceTest, KeepsOneOfEachAndShutsDownByPriority) {
    const auto late = ServiceProvider::GetService<Late>();
    EXPECT_EQ(ServiceProvider::GetService<Late>(), late);
    EXPECT_FALSE(ServiceProvider::RemoveService<Early>());
    ServiceProvider::GetService<Early>();
    EXPECT_EQ(ServiceProvider::GetAbstract<IService>(), late);

    ServiceProvider::Shutdown();
    EXPECT_NE(ServiceProvider::GetService<Late>(), late);
    EXPECT_TRUE(ServiceProvider::RemoveService<Late>());
    // Read in pairs: both services start, shutdown ends rank -5 before rank 5, then a new Late
    // starts and is removed. Removing Early before it existed left no mark.
    EXPECT_EQ(story, "+L+E-E-L+L-L");

    EXPECT_FALSE(ServiceProvider::GetService<Broken>());
    EXPECT_FALSE(ServiceProvider::GetAbstract<IService>());
    EXPECT_THAT(TakeErrors(), ElementsAre("[ServiceProvider]: Error while creating Broken service.",
                                          "[ServiceProvider]: No concrete service initialized for this abstraction."));
}

TEST_F(ServiceTest, ASignalRunsAHandlerOncePerRegistration) {
    Signal<int, char> concrete;
    ISignal<int, char>& signal = concrete;
    // Registering the same handler twice makes it run twice, hence "1a1a". Unregistering takes
    // away one registration, and Empty the rest, so 3 is never written.
    signal.Register({this, &ServiceTest::Note});
    signal.Register({this, &ServiceTest::Note});
    signal.Invoke(1, 'a');
    signal.Unregister({this, &ServiceTest::Note});
    signal.Invoke(2, 'b');
    signal.Empty();
    signal.Invoke(3, 'c');
    EXPECT_EQ(story, "1a1a2b");
}

TEST_F(ServiceTest, QueuedActionsRunOneAFrameAndDelayedOnesInRealTime) {
    const auto events = ServiceProvider::GetService<EventService>();
    // Stops game time, so the delayed action can only fire if its delay is counted in real time.
    engine::Time::SetScale(0);
    events->QueueDelayedAction([] { story += 'D'; }, 0.5f);
    events->StopRoutine(events->QueueDelayedAction([] { story += 'X'; }, 0.1f));
    events->QueueAction([] { story += 'a'; });
    // A null action must not keep the one queued behind it from running.
    events->QueueAction(nullptr);
    events->QueueAction([] { story += 'b'; });

    // While an update handler throws, the error is logged and no queued action runs in that frame.
    // The queue is kept, and goes on once the handler is gone.
    events->Update().Register({this, &ServiceTest::Fail});
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("handler failed")));
    EXPECT_EQ(story, "");
    events->Update().Empty();

    // Queued and delayed actions must survive a change of scene.
    LoadScene("");
    Step(2);
    EXPECT_EQ(story, "a");
    Wait(0.4f);
    EXPECT_EQ(story, "ab");
    Wait(0.1f);
    EXPECT_EQ(story, "abD");
}

TEST_F(ServiceTest, QuittingIsSignalledAndThenEndsEveryService) {
    const auto events = ServiceProvider::GetService<EventService>();
    ServiceProvider::GetService<Late>();
    events->ApplicationFocus().Register({this, &ServiceTest::NoteFocus});
    events->ApplicationQuit().Register({this, &ServiceTest::NoteQuit});
    Step();
    engine::FrameLoop::SetFocus(false);
    engine::FrameLoop::Quit();
    // The quit handlers run before the services are ended, so "quit" stands before "-L".
    EXPECT_EQ(story, "+Loff quit-L");
    EXPECT_TRUE(events->IsExitApplicationStarted);
}

}  // namespace
