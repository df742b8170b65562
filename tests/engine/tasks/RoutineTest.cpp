/*
 * Checks when routines resume and what ends them. Runner's routines add a word to a list after
 * each wait, so the list shows which waits are over and in what order. The tests advance frames
 * with Step or Wait and change the time scale, the component or its object in between. Routines
 * belong to the component that makes them, which matters once it is switched off or destroyed.
 */
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Runner : Behaviour {
    // Set by MakeRunner before any routine starts, since each step writes through it.
    std::vector<std::string>* steps = nullptr;

    static void Describe(Type<Runner>& type) { type.Operation("Ring", &Runner::Ring); }
    void Ring() { steps->push_back("ring"); }

    // Takes wait and word by value: the routine keeps them across its suspension, when the
    // caller's temporaries are gone.
    template <class Wait>
    Routine After(Wait wait, std::string step) {
        co_await wait;
        steps->push_back(step);
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }
    Routine Around(Routine inner) {
        steps->push_back("before");
        co_await inner;
        steps->push_back("after");
    }
    // The step under way goes on to its next wait after the object is destroyed, so "gone" is
    // recorded but "haunting" must not be.
    Routine Vanishing() {
        co_await NextFrame();
        Owner().DestroyNow();
        steps->push_back("gone");
        co_await NextFrame();
        steps->push_back("haunting");
    }
};

class RoutineTest : public test::EngineTest {
protected:
    Runner& MakeRunner() {
        auto& made = Object::Create("Runner").Add<Runner>();
        made.steps = &steps;
        return made;
    }

    std::vector<std::string> steps;
    Runner& runner = MakeRunner();
};

// The numbers fit frames of 1/60 s: half a real second takes 30 steps, so 29 are too few. Game
// time stands still at scale 0. At scale 2, 14 steps give 28/60 s and the 15th reaches 0.5 s. The
// routine waiting for the first one's handle resumes in that same step.
TEST_F(RoutineTest, EachWaitEndsAtItsOwnMoment) {
    const CompletionSource<> source;
    const RoutineHandle game = runner.Run(runner.After(GameSeconds(0.5f), "game"));
    runner.Run(runner.After(game, "handle"));
    runner.Run(runner.After(RealSeconds(0.5f), "real"));
    runner.Run(runner.After(EndOfFrame(), "end"));
    runner.Run(runner.After(NextFrame(), "next"));
    runner.Run(runner.After(source.GetTask(), "task"));
    Time::SetScale(0);
    Step(29);
    EXPECT_THAT(steps, ElementsAre("next", "end"));
    Step();
    source.SetResult();
    Time::SetScale(2);
    Step(14);
    EXPECT_THAT(steps, ElementsAre("next", "end", "real", "task"));
    Step();
    EXPECT_THAT(steps, ElementsAre("next", "end", "real", "task", "game", "handle"));
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndOrEndsItsCallerWithItsFailure) {
    runner.Run(runner.Around(runner.After(NextFrame(), "inner")));
    // The failure also ends the caller, so there is no second "after", and it is logged once.
    runner.Run(runner.Around(runner.Failing()));
    Step(3);
    EXPECT_THAT(steps, ElementsAre("before", "before", "inner", "after"));
    EXPECT_THAT(TakeErrors(), ElementsAre("stumbled"));
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsRoutinesForGoodButNotDelayedCalls) {
    const RoutineHandle handle = runner.Run(runner.After(GameSeconds(0.1f), "routine"));
    runner.CallAfter("Ring", 0.1f);
    // Cancels only the call already waiting; the one made afterwards still rings.
    runner.CancelCalls("Ring");
    runner.CallAfter("Ring", 0.2f);
    // Disabling the component alone stops no routine. Switching the object off does, and switching
    // it on again does not revive it. The delayed call outlasts both.
    runner.SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());
    runner.Owner().SetActive(false);
    runner.Owner().SetActive(true);
    EXPECT_FALSE(handle.IsRunning());
    Wait(1);
    EXPECT_THAT(steps, ElementsAre("ring"));
}

TEST_F(RoutineTest, NoStepRunsOnADestroyedOwner) {
    Runner& other = MakeRunner();
    other.CallAfter("Ring", 0.1f);
    // The waiting routine belongs to a living object, yet it never reaches "after", because the
    // routine it awaits is cut off with its owner. The delayed ring is dropped too.
    runner.Run(runner.Around(other.Vanishing()));
    Wait(1);
    EXPECT_THAT(steps, ElementsAre("before", "gone"));
}

}  // namespace
