/*
 * Plays small clips and graphs on a two-level object and checks the pose, the state and the calls
 * that result. Clips and graphs are written as XML assets, Build loads the scene around them, and
 * Quarters moves time on in exact steps. The frame in which a state is entered shows its clip at
 * time 0, so n steps after Build the clip stands at (n - 1) / 4 seconds; most expected numbers
 * rest on that. Tests that provoke errors or warnings take them from the log themselves.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include "engine/FrameLoop.h"
#include "engine/animation/OverrideGraph.h"
#include "engine/data/Assets.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives clips a colour and a whole number to key and two operations to call, and lets a test run
// code late in a frame.
class Probe final : public Behaviour {
public:
    Color tint;
    int count = 0;
    std::vector<std::string> notes;
    std::function<void()> onLateFrame;

    static void Describe(Type<Probe>& type) {
        type.Field("tint", &Probe::tint);
        type.Field("count", &Probe::count);
        type.Operation("Note", &Probe::Note);
        type.Operation("Vanish", &Probe::Vanish);
    }

private:
    void Note(const std::string& note) { notes.push_back(note); }
    void Vanish() { Owner().DestroyNow(); }
    void OnLateFrame() override {
        // Emptied before it is called, so it runs in one frame and not in those that follow.
        if (onLateFrame) std::exchange(onLateFrame, {})();
    }
};

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() {
        RegisterType<Probe>();
        // Rises 8 in one second, which makes 2 for each quarter.
        Clip("rise", "", R"(<Track field="position.y" keys="0: 0, 1: 8 Linear"/>)");
        Clip("wide", "", R"(<Track field="scale" keys="0: 5"/>)");
    }

    std::shared_ptr<AnimationClip> Clip(const std::string& name, const std::string& attributes,
                                        const std::string& content) const {
        WriteAsset(name + ".xml", fmt::format("<AnimationClip {}>{}</AnimationClip>", attributes, content));
        return Assets::Load<AnimationClip>(name);
    }

    void Build(const std::string& graph) {
        WriteAsset("graph.xml", "<AnimationGraph>" + graph + "</AnimationGraph>");
        // Stage stands beside Root with a Probe of its own, so it can still be asked when Root has
        // been destroyed.
        LoadScene(R"(<Object name="Stage"><Probe/></Object>
                     <Object name="Root" position="1 2 3"><Animator graph="graph"/><Probe/>
                       <Object name="Arm"><Object name="Hand" position="10 0 0"/></Object>
                     </Object>)");
        root = Find("Root");
        animator = root->Get<Animator>();
        probe = root->Get<Probe>();
    }

    static void Quarters(int count) {
        // A quarter is exact in binary, so the sums carry no rounding and the tests can compare
        // with EXPECT_EQ.
        for (int i = 0; i < count; ++i) FrameLoop::Step(0.25f);
    }

    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Probe> probe;
};

TEST_F(AnimatorTest, KeysEveryKindOfFieldAndHoldsTheLastPose) {
    Clip("all", "", R"(<Track field="position.y" keys="0: 0, 1: 8 InQuad"/>
                       <Track path="#Hand" field="position.x" relative="true" keys="0: 0, 1: 4 Linear"/>
                       <Track path="Arm" field="active" keys="0: true, 0.75: false"/>
                       <Track path="Arm" field="rotation.x" keys="0: 0, 1: 360 Linear"/>
                       <Track field="Probe.tint" keys="0: #000000, 1: #FF000000 Linear"/>
                       <Track field="Probe.count" keys="0: 1, 1: 9"/>)");
    Build(R"(<State name="All" clip="all"/>)");
    // Three steps bring the clip to 0.5. InQuad gives y = 8 * 0.25 = 2, the relative track adds 2
    // to the Hand's own 10, and the colour is halfway from opaque black to transparent red. The
    // count does not blend: it stays 1 until the key at 1.
    Quarters(3);
    EXPECT_EQ(root->position, Vec3(1, 2, 3));
    EXPECT_EQ(Find("Root/Arm/Hand").position.x, 12);
    EXPECT_TRUE(Find("Root/Arm").IsActive());
    EXPECT_EQ(probe->tint, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(probe->count, 1);

    Quarters(1);
    EXPECT_FALSE(Find("Root/Arm").IsActive());
    // At 0.75 the Arm has turned 270 degrees about x, which takes the z axis to +y. Blending the
    // shortest way between 0 and 360 would not turn it at all.
    EXPECT_NEAR((Find("Root/Arm").rotation * Vec3(0, 0, 1)).y, 1, 1e-4);

    Quarters(8);
    EXPECT_EQ(root->position.y, 8);
    EXPECT_EQ(probe->count, 9);
}

TEST(KeysTest, SmoothKeysNeitherOvershootNorStopOnTheWay) {
    // The uneven spacing is the hard part: 5 up within 0.1 seconds, then 5 more over 0.9. A smooth
    // curve through such keys easily dips before the rise or swings past 10, and either would show
    // as a falling value.
    const Keys keys = Keys::Parse("0: 0, 1: 0, 1.1: 5, 2: 10, 3: 10", 1);
    for (float time = 0; time < 3; time += 0.01f) {
        EXPECT_GE(keys.Evaluate(time + 0.01f).x, keys.Evaluate(time).x) << time;
    }
    // The curve has to be moving as it passes the key at 1.1.
    EXPECT_GT(keys.Evaluate(1.11f).x - keys.Evaluate(1.09f).x, 0.1f);
}

TEST_F(AnimatorTest, FollowsTriggersConditionsExitTimesAndSpeed) {
    Build(R"(<State name="Rest"/><State name="Rise" clip="rise" speedParameter="speed"/><State name="Wide" clip="wide"/>
             <Transition to="Rise" trigger="go" when="!locked"/>
             <Transition from="Rise" to="Wide" exitTime="1"/>
             <Transition from="Wide" to="Rest" when="locked"/>)");
    animator->SetBool("locked", true);
    // The condition blocks the transition in the very frame the trigger is set, and the trigger
    // lapses with that frame.
    animator->SetTrigger("go");
    Quarters(1);
    animator->SetBool("locked", false);
    Quarters(1);
    EXPECT_EQ(animator->StateName(), "Rest") << "a trigger that was not taken must not fire later";

    animator->SetFloat("speed", 2);
    animator->SetTrigger(HashName("go"));
    // The first step enters Rise at time 0; the second moves it by 0.25 * 2 = 0.5, and so to a
    // height of 4.
    Quarters(2);
    EXPECT_EQ(root->position.y, 4);
    // Another 0.5 reaches the exit time of 1. Wide keys the scale alone, so y falls back to the 2
    // it has in the scene.
    Quarters(1);
    EXPECT_EQ(root->position.y, 2) << "what the new state does not key returns to rest";
    EXPECT_EQ(root->scale.x, 5);

    animator->SetBool("locked", true);
    // Misspelt on purpose: a name the graph does not use gives a warning and changes nothing.
    animator->SetBool("lokced", true);
    Quarters(1);
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("lokced")));
}

TEST_F(AnimatorTest, CrossFadesEvenWhenInterruptedAndLaysLayersOver) {
    Clip("low", "", R"(<Track field="position" keys="0: 0"/><Track field="rotation.z" keys="0: 350"/>)");
    Clip("high", "", R"(<Track field="position" keys="0: 8"/><Track field="rotation.z" keys="0: 30"/>)");
    Clip("over", "", R"(<Track field="position.x" keys="0: -1"/>)");
    Build(R"(<State name="Low" clip="low"/><State name="High" clip="high"/>
             <Transition to="High" trigger="up" fade="0.5"/><Transition to="Low" trigger="down" fade="0.5"/>
             <Layer><State name="Over" clip="over"/></Layer>)");
    Quarters(1);
    animator->SetTrigger("up");
    Quarters(1);
    // The fade up begins at weight 0 in the step before, and the next step brings it to 0.25 / 0.5
    // = half. There the fade down takes over from the pose as it stands, so y is 4 and does not
    // jump.
    animator->SetTrigger("down");
    Quarters(1);
    EXPECT_NEAR(root->position.y, 4, 1e-4);
    // Halfway from 350 to 30 by the short way is 10; by the long way it would be 190.
    EXPECT_NEAR(root->EulerAngles().z, 10, 1e-2);
    // The layer keys x alone, so y and z still come from the states below.
    EXPECT_EQ(root->position.x, -1);
    Quarters(2);
    EXPECT_EQ(root->position, Vec3(-1, 0, 0));
}

TEST_F(AnimatorTest, StartsAnewWhenEnabledAndIsPosedBeforeItIsDrawn) {
    Build(R"(<State name="Rest"/><State name="Wide" clip="wide"/><Transition to="Wide" trigger="in" fade="1"/>)");
    root->SetActive(false);
    // Switches Root on late in the frame, after which it must still be posed before the draw
    // callback looks. Despite the fade of 1 the width is 5 at once, because there is no earlier
    // pose to fade from.
    Find("Stage").Get<Probe>()->onLateFrame = [&] {
        animator->SetTrigger("in");
        root->SetActive(true);
    };
    float drawnWidth = 0;
    FrameLoop::Step(kFrame, [&] { drawnWidth = root->scale.x; });
    EXPECT_EQ(drawnWidth, 5);

    root->SetActive(false);
    animator->SetTrigger("in");
    // This frame passes while Root is off, and the trigger does not outlive it. Above, the trigger
    // and the switch came within one frame, so it was taken.
    Step();
    root->SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_EQ(root->scale.x, 1);
}

TEST_F(AnimatorTest, MovesWhilePausedOnlyOnRealTime) {
    Build(R"(<State name="Rise" clip="rise"/>)");
    Time::SetScale(0);
    Quarters(3);
    // The clip has been applied at time 0, which puts y at 0 and not at the 2 of the scene.
    EXPECT_EQ(root->position.y, 0);
    animator->realTime = true;
    Quarters(1);
    EXPECT_EQ(root->position.y, 2);
}

TEST_F(AnimatorTest, MakesEachCallOnceARoundAndStopsWhenDestroyedByOne) {
    Clip("loop", R"(loop="true" length="0.6")", R"(<Call time="0" operation="Probe.Note" value="start"/>
                                                    <Call time="0.3" operation="Probe.Note" value="middle"/>)");
    Clip("last", "", R"(<Call time="0.1" operation="Probe.Vanish"/>
                        <Call time="0.2" target="../Stage" operation="Probe.Note" value="too late"/>)");
    Build(R"(<State name="Loop" clip="loop"/><State name="Last" clip="last"/><Transition to="Last" trigger="end"/>)");
    // The clip is seen at 0, 0.25, 0.5, 0.75 and 1. The second round begins at 0.6, so its calls
    // fall due at 0.6 and 0.9, and none of the four is met exactly by a frame except the first.
    Quarters(5);
    EXPECT_THAT(probe->notes, ElementsAre("start", "middle", "start", "middle"));

    animator->SetTrigger("end");
    // The step from 0 to 0.25 passes both calls. The first destroys Root, and with it the Animator
    // that is making them, so the second must not be made.
    Quarters(3);
    EXPECT_FALSE(root);
    EXPECT_THAT(Find("Stage").Get<Probe>()->notes, testing::IsEmpty());
}

TEST_F(AnimatorTest, OverridesKeepTheStateAndDoNotPileUp) {
    const auto fall = Clip("fall", "", R"(<Track field="position.y" keys="0: 0, 1: -8 Linear"/>)");
    Build(R"(<State name="Rise" clip="rise"/><State name="Again" clip="rise"/>)");
    Quarters(2);

    auto first = std::make_shared<OverrideGraph>(animator->Graph(), "Root");
    animator->SetGraph(first);
    std::vector<ClipOverride> overrides = first->Overrides();
    // Two states share the clip, but it is listed once.
    ASSERT_EQ(overrides.size(), 1U);
    overrides[0].replacement = fall;
    first->ApplyOverrides(overrides);
    // Gives up the test's own hold on the first graph; the animator keeps it alive until the next
    // SetGraph.
    const std::weak_ptr<OverrideGraph> earlier = std::exchange(first, nullptr);
    // Built on the overriding graph, this one takes over its replacements without holding on to
    // it. Otherwise each change of graph would lengthen the chain.
    animator->SetGraph(std::make_shared<OverrideGraph>(animator->Graph(), "Root"));
    Quarters(1);

    // The state and its time survive both changes of graph: at 0.5 the replacement stands at -8 *
    // 0.5 = -4.
    EXPECT_EQ(root->position.y, -4);
    EXPECT_TRUE(earlier.expired());
}

TEST_F(AnimatorTest, ATrackThatLeadsNowhereIsReportedOnceAndTheRestPlays) {
    Clip("stray", "", R"(<Track path="Leg" field="scale" keys="0: 1, 1: 2"/><Track field="scale" keys="0: 7"/>)");
    Build(R"(<State name="Stray" clip="stray"/>)");
    // Several frames, so that an error repeated in each would show.
    Quarters(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("stray"), HasSubstr("Leg"))));
    EXPECT_EQ(root->scale.x, 7);
}

TEST_F(AnimatorTest, APreparedClipIsLookedUpAtOnceAndLeavesThePoseAsItIs) {
    Build(R"(<State name="Rise" clip="rise"/>)");
    Quarters(2);
    const auto reach = Clip("reach", "", R"(<Track path="Arm" field="position.x" keys="0: 0, 1: 5"/>
        <Track path="Leg" field="scale" keys="0: 1"/>
        <Flight path="Arm/Hand"><Touch time="0" point="0 0 0"/><Touch time="1" on="Arm" point="0 1 0"/></Flight>)");

    const float risen = root->position.y;
    // The missing Leg is reported now and not when the clip is first played, while neither the
    // pose nor the running state is touched.
    animator->Prepare(reach);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Leg")));
    EXPECT_EQ(root->position.y, risen);
    EXPECT_EQ(Find("Arm").position.x, 0);
    EXPECT_EQ(Find("Hand").position, Vec3(10, 0, 0));

    Quarters(1);
    // The playing state has gone on by one ordinary quarter, and the prepared clip has not
    // started.
    EXPECT_EQ(root->position.y, risen + 2);
    EXPECT_EQ(Find("Hand").position, Vec3(10, 0, 0));
}

TEST_F(AnimatorTest, RefusesBrokenData) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Track field="colour" keys="0: 1"/>)", "colour"},
        {R"(<Track field="size.z" keys="0: 1"/>)", "size.z"},
        {R"(<Track field="Animator.graph" keys="0: 1"/>)", "Animator.graph"},
        {R"(<Track field="scale" keys="0: 1 2"/>)", "3 numbers"},
        {R"(<Track field="scale" keys="0: Linear"/>)", "3 numbers"},
        {R"(<Track field="scale" keys="0 1"/>)", "time: value"},
        {R"(<Track field="scale" keys="1: 1, 1: 2"/>)", "rising"},
        {R"(<Track field="scale" keys="0: 1 Wobbly"/>)", "Wobbly"},
        {R"(<Call operation="Probe.Missing"/>)", "Probe.Missing"},
        {R"(<Call time="3" operation="Probe.Vanish"/>)", "after its end"},
        {R"(<Flight path="Arm"><Touch time="1"/><Touch time="0"/></Flight>)", "rising"},
    };
    for (const auto& broken : cases) {
        // The length of 2 is there for the call at time 3, which has to lie beyond the end. The
        // message must name the file and line as well as the faulty part.
        EXPECT_THAT([&] { Clip("broken", R"(length="2")", broken.first); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("broken.xml:1"), HasSubstr(broken.second))));
    }
    // A transition to an undeclared state is refused when the graph is loaded, before anything
    // plays it.
    WriteAsset("lost.xml", R"(<AnimationGraph><State name="A"/><Transition to="B"/></AnimationGraph>)");
    EXPECT_THROW(Assets::Load<AnimationGraph>("lost"), DataError);
}

}  // namespace
