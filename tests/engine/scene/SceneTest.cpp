/*
 * Checks the life of scene objects: the order of their callbacks, destruction, singletons,
 * background loading and rectangles. Scenes are written as XML, and Probe components in them
 * append each callback to a shared list as "object.callback". Step runs a frame, after which a
 * test takes the list and compares it in full. A hook called from within a callback lets a test
 * create, destroy or throw at that very moment.
 */
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;
// Called after the entry is in the list, so a hook that throws or destroys its object does not
// lose the entry.
std::function<void(Behaviour&, const std::string&)> onCall;

struct Probe : Behaviour {
    // Registered by name because Broadcast finds the operation through its text.
    static void Describe(Type<Probe>& type) { type.Operation("Ping", &Probe::Ping); }

    void Note(const std::string& what) {
        // Built before the hook runs, as a string of its own, so it does not depend on the owner
        // surviving the hook.
        const std::string call = Owner().Name() + "." + what;
        calls.push_back(call);
        if (onCall) onCall(*this, call);
    }
    void Ping() { Note("ping"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Listens from OnEnable on, and the bell is shared by all instances, so one ring shows which of
// them are listening.
struct Only : Singleton<Only> {
    static inline Event<> bell;
    void OnEnable() override {
        Listen(bell, [this] { calls.push_back(Owner().Name()); });
    }
};

class SceneTest : public test::EngineTest {
protected:
    SceneTest() {
        // The scene texts refer to these types by name, so they are registered before a test loads
        // one.
        RegisterType<Probe>();
        RegisterType<Only>();
    }
    // Empties the list as it hands it over, so the next comparison sees only later calls.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

// C is disabled but its object is active, so it is created and nothing more. Off gets no callback,
// not even create, until its object is switched on, and the broadcast to A passes it by. Create
// and enable then run inside SetActive, while start waits for the next frame. B is switched off
// and on again without a second start.
TEST_F(SceneTest, ALoadCreatesAllThenEnablesAllAndAnInactiveObjectWaits) {
    LoadScene(R"(<Object name="A"><Probe/><Object name="Off" active="false"><Probe/></Object></Object>
                 <Object name="B"><Probe/></Object><Object name="C"><Probe enabled="false"/></Object>)");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.create", "B.create", "C.create", "A.enable", "B.enable", "A.start",
                                         "B.start", "A.frame", "B.frame"));
    Find("A").Broadcast("Ping");
    Find("Off").SetActive(true);
    Find("B").SetActive(false);
    Find("B").SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.ping", "Off.create", "Off.enable", "B.disable", "B.enable", "Off.start",
                                         "A.frame", "Off.frame", "B.frame"));
}

TEST_F(SceneTest, WhatAStartMakesStartsBeforeItsFirstFrameAndAThrowStopsNobodyElse) {
    onCall = [](Behaviour&, const std::string& call) {
        if (call == "A.start") Object::Create("Made").Add<Probe>();
        // Following an empty reference throws in the middle of the frame callback; the error is
        // logged and Made still gets its frame.
        if (call == "A.frame") *Ref<Probe>();
    };
    LoadScene(R"(<Object name="A"><Probe/></Object>)");
    // Create and enable already ran during the load and are dropped here.
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A.start", "Made.create", "Made.enable", "Made.start", "A.frame", "Made.frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("reference to Probe")));
}

// Destroy only marks the object: A and B still get this frame, and a reference to B holds until it
// ends. Then both are disabled before either is destroyed, parent first. Never gets no destroy
// because it had no create, yet it counts among the three objects freed.
TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndFreesEverything) {
    LoadScene(R"(<Object name="A"><Probe/><Object name="B"><Probe/></Object>
                 <Object name="Never" active="false"><Probe/></Object></Object>)");
    Step();
    TakeCalls();
    const Ref<Probe> child = Find("B").Get<Probe>();
    const int before = Object::LiveCount();
    Find("A").Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.frame", "B.frame", "A.disable", "B.disable", "A.destroy", "B.destroy"));
    EXPECT_FALSE(child);
    EXPECT_EQ(Object::LiveCount(), before - 3);
}

// Destroys B or its parent A at once from inside each of B's callbacks. Whatever the moment, each
// create must be paired with one destroy and each enable with one disable. The list is not emptied
// between rounds, so the counts grow, but the pairs must still match.
TEST_F(SceneTest, AnyCallbackMayDestroyItsOwnObjectOrItsParent) {
    for (const char* moment : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        for (const bool parent : {false, true}) {
            onCall = [&](Behaviour& probe, const std::string& call) {
                if (call == std::string("B.") + moment) (parent ? *probe.Owner().Parent() : probe.Owner()).DestroyNow();
            };
            LoadScene(
                R"(<Object name="A"><Probe/><Object name="B"><Probe/><Object name="C"><Probe/></Object></Object></Object>)");
            Step();
            // B may be gone by now. If it is not, destroying it brings on its disable and destroy
            // callbacks, the last two moments tried.
            if (Object* b = Scenes::Find("B")) b->Destroy();
            Step();
            // An empty scene removes whatever is left, so all pairs are complete before they are
            // counted.
            LoadScene("");
            const auto count = [](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
            for (const std::string name : {"A", "B", "C"}) {
                EXPECT_EQ(count(name + ".create"), count(name + ".destroy")) << moment << name;
                EXPECT_EQ(count(name + ".enable"), count(name + ".disable")) << moment << name;
            }
        }
    }
}

// Both rings reach Second if it was ever enabled, and the second ring reaches First if disabling
// did not end its listening. One "First" rules out both. The surplus object is gone after the next
// frame, and the instance is cleared once its own scene is replaced.
TEST_F(SceneTest, ASecondSingletonIsNeverEnabledAndListeningEndsWithDisabling) {
    LoadScene(R"(<Object name="First"><Only/></Object><Object name="Second"><Only/></Object>)");
    Only::bell.Raise();
    Only::Instance->SetEnabled(false);
    Only::bell.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("First"));
    Step();
    EXPECT_EQ(Scenes::Find("Second"), nullptr);
    LoadScene("");
    EXPECT_FALSE(Only::HasInstance());
}

TEST_F(SceneTest, AnAsynchronousLoadWaitsAtItsGateAndSparesKeptObjects) {
    WriteAsset("scenes/Next.xml", R"(<Scene><Object name="New"><Probe/></Object></Scene>)");
    WriteAsset("scenes/Top.xml", R"(<Scene><Object name="Over"/></Scene>)");
    LoadScene(R"(<Object name="Old"/><Object name="Kept"/>)");
    Find("Kept").KeepAcrossLoads();

    const auto load = Scenes::LoadAsync("Next");
    // With the gate shut the load stops at 0.9, and none of its objects exist yet.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Scenes::Find("New"), nullptr);

    load->allowActivation = true;
    Scenes::LoadAsync("Top", LoadMode::Additive);
    // A failed load still ends: it is done, carries an error and leaves the active scene alone.
    const auto missing = Scenes::LoadAsync("Missing");
    Step(2);
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(missing->isDone && missing->error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Scenes::Find("Old"), nullptr);
    EXPECT_TRUE(Scenes::Find("Kept") && Scenes::Find("Over"));

    // Only the added scene goes. Kept belongs to no counted scene, so one remains.
    Scenes::UnloadAsync("Top");
    Step();
    EXPECT_EQ(Scenes::Find("Over"), nullptr);
    EXPECT_EQ(Scenes::Count(), 1);
}

// The panel fills the screen less its margins, so it ends at 1000 - 30 = 970 and 500 - 40 = 460.
// The corner hangs from the panel's point (970, 20), moved by (-5, 5) to (965, 25), and reaches
// 100 to the left and 50 up. Turned sits at the screen's middle plus (7, 9), which is (507, 259);
// its unit x, turned by 90 degrees and doubled, adds 2 to y.
TEST_F(SceneTest, RectanglesFollowAnchorsAndANewParentCanKeepThePlace) {
    LoadScene(R"(<Object name="Screen" pivot="0" size="1000 500">
                   <Object name="Panel" anchor="0 0 1 1" margin="10 20 30 40">
                     <Object name="Corner" anchor="1 0" pivot="1 0" position="-5 5" size="100 50"/></Object>
                   <Object name="Turned" position="7 9" rotation="0 0 90" scale="2"/></Object>)");
    EXPECT_EQ(Find("Panel").WorldRect(), (Rect{{10, 20}, {970, 460}}));
    Object& corner = Find("Corner");
    const Rect place{{865, 25}, {965, 75}};
    EXPECT_EQ(corner.WorldRect(), place);
    EXPECT_LT(glm::distance(Find("Turned").ToWorld({1, 0, 0}), Vec3(507, 261, 0)), 0.001f);

    // The new parent is turned and scaled, so the corner's own values must change for its place to
    // stay.
    corner.SetParent(&Find("Turned"), Keep::World);
    EXPECT_LT(glm::distance(corner.WorldRect().min, place.min), 0.01f);
    EXPECT_LT(glm::distance(corner.WorldRect().max, place.max), 0.01f);
    // The corner now descends from Screen, and making it Screen's parent would close a circle.
    EXPECT_THROW(Find("Screen").SetParent(&corner), std::logic_error);
}

}  // namespace
