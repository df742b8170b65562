/*
 * Checks the small helpers that game code shares: random picks, click input, object pools and
 * singletons. Random draws are scripted and touches are sent by hand, so the outcomes are exact.
 */
#include "core/Utils/Utils.h"

#include "core/Utils/ObjectPooling.h"
#include "core/Utils/SingletonBehaviour.h"
#include "engine/platform/Input.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using UtilsTest = CoreTest;

struct Spark final : Behaviour {};
struct Keeper final : SingletonBehaviour<Keeper> {};

struct Emitter final : Behaviour {
    ObjectPooling<Spark> pool;

    static void Describe(Type<Emitter>& type) { type.Field("pool", &Emitter::pool); }
};

TEST_F(UtilsTest, RandomHelpersDrawFromTheRightRanges) {
    std::string draws;
    // Answers are handed out in the order of the draws, and at() throws if a helper draws more
    // often than expected. The empty list and the list of one use none.
    std::vector<int> answers{0, 0, 2, /*shuffle*/ 2, 2, /*except*/ 3};
    Random::SetSource([&, next = 0](int min, int max) mutable {
        draws += fmt::format("[{},{})", min, max);
        return answers.at(next++);
    });
    const std::vector<char> letters{'a', 'b', 'c'};

    EXPECT_EQ(Utils::GetRandomElement(std::vector<int*>()), nullptr);
    EXPECT_THAT(Utils::ShuffledCopy(std::vector{1}), ElementsAre(1));
    // One pass over the list, where a draw of 0 makes the current element the choice: a on 0, b on
    // 0, then 2 leaves b in place.
    EXPECT_EQ(Utils::GetRandomElement(letters), 'b');
    // Swaps each place with a drawn one from there on: 2 turns abc into cba, then 2 turns that
    // into cab.
    EXPECT_THAT(Utils::ShuffledCopy(letters), ElementsAre('c', 'a', 'b'));
    // The draw is an offset from the excluded index, wrapped round: (3 + 3) % 4 = 2, which holds
    // 12. Offsets from 1 to 3 can never land on index 3 itself.
    EXPECT_EQ(Utils::RandomElementExcept(std::vector{10, 11, 12, 13}, 3), 12);
    EXPECT_EQ(draws,
              "[0,1)[0,2)[0,3)"
              "[0,3)[1,3)"
              "[1,4)");

    // The scripted source refers to local variables, so it must be replaced before the test ends.
    Random::SetSource({});
    // With a single element there is nothing else to pick, so the excluded index comes back.
    EXPECT_EQ(Utils::RandomIndexExcept(std::vector{1}, 0), 0);
    EXPECT_THROW(Utils::RandomIndexExcept(std::vector<int>(), 0), std::out_of_range);
}

TEST_F(UtilsTest, TheFirstTouchIsAClickButACancelledOneDoesNotEndIt) {
    Input::MoveMouse({1, 2});
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        Input::SendTouch({1, {30, 40}, TouchPhase::Began});
        Step();
        EXPECT_TRUE(Utils::GetClickStarted() && Utils::GetClickOngoing());
        EXPECT_EQ(Utils::GetInputPosition(), Vec2(30, 40));
        Input::SendTouch({1, {30, 40}, end});
        Step();
        EXPECT_EQ(Utils::GetClickEnded(), end == TouchPhase::Ended);
        Step();
        EXPECT_FALSE(Utils::GetClickOngoing());
    }
    EXPECT_EQ(Utils::GetInputPosition(), Vec2(1, 2));
}

TEST_F(UtilsTest, APoolHandsOutItsFreeCopiesAndNeverGrows) {
    RegisterType<Spark>();
    RegisterType<Emitter>();
    WriteAsset("spark.xml", R"(<Object name="Spark"><Spark/></Object>)");
    LoadScene(
        R"(<Object name="Emitter"><Emitter><pool _prefab="spark" _amountToCreate="2" _offset="0 5 0"/></Emitter></Object>)");
    ObjectPooling<Spark>& pool = Find("Emitter").Require<Emitter>().pool;

    const Ref<Spark> early = pool.GetComponent();
    EXPECT_EQ(early->Owner().Path(), "Default Object Pool/Spark");
    // GetComponent does not switch the copy on, so it is still free and is found again. Spawn does
    // take it out.
    EXPECT_EQ(pool.GetComponent(), early);
    // Naming a parent rebuilds the pool there; the copies made under the default parent are gone a
    // frame later.
    pool.Setup(&Find("Emitter"));
    Step();
    EXPECT_FALSE(early);

    const Ref<Spark> first = pool.Spawn({1, 1, 1});
    EXPECT_EQ(first->Owner().WorldPosition(), Vec3(1, 6, 1));
    EXPECT_NE(pool.Spawn({}), first);
    EXPECT_FALSE(pool.GetComponent());
    // With both copies out, Spawn still returns something that can be dereferenced, but it is not
    // active and no third child appears.
    EXPECT_FALSE(pool.Spawn({})->IsActiveAndEnabled());
    EXPECT_EQ(Find("Emitter").ChildCount(), 2);
    // Switching a copy off is all it takes to give it back.
    first->Owner().SetActive(false);
    EXPECT_EQ(pool.GetComponent(), first);
}

TEST_F(UtilsTest, ASingletonOutlivesScenesUntilItIsToldToGo) {
    const Ref<Keeper> first = Keeper::Instance();
    LoadScene("");
    EXPECT_EQ(first, &Keeper::Instance());
    first->SetToDestroOnLoad();
    LoadScene("");
    Step();
    EXPECT_FALSE(first);
    // Asking again after the first is gone makes a new one.
    EXPECT_THAT(Keeper::Instance().Owner().Name(), testing::StartsWith("__"));
}

}  // namespace
