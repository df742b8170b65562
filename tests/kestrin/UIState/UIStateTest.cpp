/*
 * Switches UI states on and off, directly and through scene components, and checks which states
 * remain active and which objects show as a result. The states live in one service that outlasts a
 * scene, while the objects that depend on them catch up in a later frame, which is why a Step or
 * Wait comes between a switch and a check of visibility. The animated tests add an entry and an
 * exit, during which the object is active but takes no touches.
 */
#include "engine/FrameLoop.h"
#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "kestrin/KestrinExtentions/AnimatedUIStateDependentBehaviour.h"
#include "kestrin/Types.h"
#include "kestrin/UIState/UIStateController.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace Kestrin;
using testing::ElementsAre;

/// A and B exclude each other; C and D belong to no group.
class UIStateTest : public test::EngineTest {
protected:
    UIStateTest() {
        // The types must be registered before XML that names them is loaded.
        Kestrin::RegisterTypes();
        for (const std::string name : {"A", "B", "C", "D"}) WriteAsset(name + ".xml", "<UIState/>");
        // Starts inactive and is shown by state C. As the config's permanent UI it appears in the
        // tests without being placed in their scenes.
        WriteAsset("hud.xml",
                   R"(<Object name="Hud" active="false"><UIStateDependentBehaviour ActiveStates="C"/></Object>)");
        WriteAsset("config.xml", R"(<UIStatesConfig _permanentUI="hud">
            <GroupedStates><Item States="A B"/></GroupedStates></UIStatesConfig>)");
    }

    // The second argument lists the states to switch on with the scene, separated by spaces and
    // applied in that order.
    void Load(const std::string& objects, const std::string& initial = "") {
        LoadScene(R"(<Object name="States"><UIStateController _uiStateConfig="config" _activeStatesOnSceneLoaded=")" +
                  initial + R"("/></Object>)" + objects);
    }

    static std::shared_ptr<UIState> State(char name) { return Assets::Load<UIState>(std::string(1, name)); }
    static void Set(char name, bool isActive) { UIStateController::Service->SetState(State(name), isActive); }
    static void Click(const std::string& name) { Find(name).Require<Button>().onClick.Raise(); }

    // Strikes the inactive names from "ABCD", so the answer is in alphabetical order however the
    // states were switched.
    static std::string ActiveStates() {
        std::string names = "ABCD";
        std::erase_if(names, [](char name) { return !UIStateController::Service->IsStateActive(State(name)); });
        return names;
    }
};

TEST_F(UIStateTest, AGroupIsClearedWhicheverWayAMemberIsSwitched) {
    // A comes after B in the list and they share a group, so A replaces B and "AC" is left.
    Load("", "B A C");
    std::string raised;
    UIStateController::Service->ChangeUIStateEvent.Add(this, [&](const auto& state) { raised += state->Name(); });
    EXPECT_EQ(ActiveStates(), "AC");

    // Each row gives a switch, the states active after it and the names the event reported.
    // Switching B on again reports it again, although nothing changes. Switching A off clears its
    // whole group, so B goes even though A was not active. D is reported only from its second
    // switch on, and switching off reports nothing.
    struct {
        char state;
        bool isActive;
        const char* active;
        const char* raised;
    } const steps[] = {
        {'B', true, "BC", "B"}, {'B', true, "BC", "B"},
        {'A', false, "C", ""},  {'D', true, "CD", ""},  // seen for the first time
        {'D', true, "CD", "D"}, {'C', false, "D", ""},
    };
    for (const auto& step : steps) {
        raised.clear();
        Set(step.state, step.isActive);
        EXPECT_EQ(ActiveStates(), step.active);
        EXPECT_EQ(raised, step.raised);
    }

    // The second registration does not take D out of group 0, as switching A on below clears it.
    UIStateController::Service->RegisterState(State('D'), 0);
    UIStateController::Service->RegisterState(State('D'), UIStateService::NO_GROUP_STATE);
    EXPECT_EQ(ActiveStates(), "D");
    // A separate object with the same name counts as the same state, because states are matched by
    // name.
    const auto namesake = std::make_shared<UIState>();
    namesake->SetName("A");
    UIStateController::Service->SetState(namesake, true);
    EXPECT_EQ(ActiveStates(), "A");
}

TEST_F(UIStateTest, ObjectsFollowTheirStatesButOnlyWhatWasShownIsHidden) {
    Load(R"(<Object name="Adopted"><UIStateDependentBehaviour ActiveStates="A"/></Object>
            <Object name="LeftOn"><UIStateDependentBehaviour ActiveStates="D"/></Object>
            <Object name="Either" active="false"><UIStateDependentBehaviour ActiveStates="B D"/></Object>)",
         "A");
    Step();
    EXPECT_TRUE(Find("Adopted").IsActive());
    EXPECT_FALSE(Find("Either").IsActive());

    // Switching B on clears A. Adopted was on while A was active, so it is hidden, and Either
    // needs just one of its two states. LeftOn stays visible because D was never active, so there
    // was no showing to undo.
    Set('B', true);
    Step();
    EXPECT_FALSE(Find("Adopted").IsActive());
    EXPECT_TRUE(Find("Either").IsActive());
    EXPECT_TRUE(Find("LeftOn").IsActive());
}

TEST_F(UIStateTest, StatesAndThePermanentUiOutliveASceneAndLateObjectsWaitForTheNextLoad) {
    Load("", "A C");
    // A second copy of the permanent UI, made after the scene has loaded and renamed so that Find
    // can tell the two apart. C is already active, yet the copy stays hidden until the next load.
    Object& late = Instantiate(Assets::Load<Template>("hud"));
    late.SetName("Late");
    late.KeepAcrossLoads();
    Step();
    EXPECT_TRUE(Find("Hud").IsActive());
    EXPECT_FALSE(late.IsActive());

    Load("");
    Step();
    EXPECT_EQ(ActiveStates(), "AC");
    EXPECT_TRUE(late.IsActive());
    // The copy and the one permanent Hud: loading again must not create another.
    EXPECT_EQ(Scenes::FindAll<UIStateDependentBehaviour>(Include::Inactive).size(), 2U);

    Scenes::Load("Test");
    // Switched right after the load, before the next Step, and the permanent Hud must still
    // follow.
    Set('C', false);
    Step();
    EXPECT_FALSE(Find("Hud").IsActive());
    FrameLoop::Quit();
}

TEST_F(UIStateTest, SwitchComponentsActOnClickCreationAndEnabling) {
    Load(R"(<Object name="On"><Button/><UIStateActivateButton State="A"/></Object>
            <Object name="Off"><Button/><UIStateDeactivateButton State="B"/></Object>
            <Object name="ListOn"><Button/><UIStateListActivate StateList="A C B"/></Object>
            <Object name="ListOff"><Button/><UIStateListDeactivate StateList="A D"/></Object>
            <Object name="Unset"><Button/><UIStateActivateButton/></Object>
            <Object name="Auto"><UIStateActivateOnAwake State="C"/><UIStateActivateOnEnable State="D"/></Object>)");
    EXPECT_EQ(ActiveStates(), "CD");
    // Enabling the object again repeats only the switch tied to enabling. D therefore returns and
    // C does not, which gives the "D" the clicks below start from.
    Set('C', false);
    Set('D', false);
    Find("Auto").SetActive(false);
    Find("Auto").SetActive(true);

    // The results build on each other. "Off" switches B off, which clears the group and so removes
    // A. "ListOn" switches A, C and B on in turn, and B pushes A out, leaving "BCD". "ListOff"
    // clears the group through A and then D, leaving "C".
    for (const auto& [button, active] :
         {std::pair{"Unset", "D"}, {"On", "AD"}, {"Off", "D"}, {"ListOn", "BCD"}, {"ListOff", "C"}}) {
        Click(button);
        EXPECT_EQ(ActiveStates(), active) << button;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("No UIState selected on UIStateActivateButton"));
}

TEST_F(UIStateTest, ADelayedSwitchCountsGameTimeAndStartsOverWhenEnabledAgain) {
    Load(R"(<Object name="Timer"><UIStateActivateAfterTime State="A"/></Object>)");
    // The 0.6 s before the restart must not count: added to the 0.9 s after it, they would exceed
    // the delay. The second spent at scale 0 does not count either, and the last 0.2 s bring the
    // total to 1.1 s.
    Wait(0.6f);
    Find("Timer").SetActive(false);
    Find("Timer").SetActive(true);
    Wait(0.9f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(ActiveStates(), "");
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_EQ(ActiveStates(), "A");
}

class AnimatedStateTest : public UIStateTest {
protected:
    AnimatedStateTest() {
        // Popup sits below a parent so that a test can switch the parent off in the middle of an
        // exit.
        Load(R"(<Object name="Parent"><Object name="Popup" active="false">
            <AnimatedUIStateDependentBehaviour ActiveStates="A" ShowInstantly="false" HideInstantly="false"/>
            <GraphicRaycaster/>
            <Animator realTime="true"><graph><AnimationGraph>
              <State name="Rest"/><State name="In" speedParameter="speed"/><State name="Out"/>
              <Transition to="In" trigger="in"/><Transition to="Out" trigger="out"/>
            </AnimationGraph></graph></Animator></Object></Object>)");
        // With game time stopped, entry and exit can only finish if they are timed in real time,
        // like the animator.
        Time::SetScale(0);
    }

    static Object& Popup() { return Find("Popup"); }
    static bool TakesTouches() { return Popup().Require<GraphicRaycaster>().IsEnabled(); }
    static void SwitchAndWait(bool isActive, float seconds) {
        Set('A', isActive);
        Wait(seconds);
    }
};

TEST_F(AnimatedStateTest, TakesNoTouchesWhileItEntersOrLeaves) {
    const Animator& animator = Popup().Require<Animator>();
    // At 0.25 s the entry is still running, and by 0.35 s it has ended and touches are accepted.
    // The exit below keeps the same times, with the object active until its end.
    SwitchAndWait(true, 0.25f);
    EXPECT_EQ(animator.StateName(), "In");
    EXPECT_EQ(animator.GetFloat("speed"), 4);
    EXPECT_FALSE(TakesTouches());
    Wait(0.1f);
    EXPECT_TRUE(TakesTouches());

    SwitchAndWait(false, 0.25f);
    EXPECT_EQ(animator.StateName(), "Out");
    EXPECT_TRUE(Popup().IsActive());
    EXPECT_FALSE(TakesTouches());
    Wait(0.1f);
    EXPECT_FALSE(Popup().IsActive());

    // Hidden before its entry has ended.
    SwitchAndWait(true, 0.2f);
    // By now 0.4 s have passed since the entry began, longer than it takes. Its end must not
    // switch touches back on while the exit is running.
    SwitchAndWait(false, 0.2f);
    EXPECT_FALSE(TakesTouches());
}

TEST_F(AnimatedStateTest, IsHiddenAndStaysHideableWhenItsExitCannotRunOrIsCutShort) {
    // The parent goes off either before the exit has had time to run or 0.1 s into it. In both
    // cases the popup must be inactive when the parent returns, and a full round of showing and
    // hiding must still work.
    for (const float exitSeconds : {0.0f, 0.1f}) {
        SwitchAndWait(true, 0.5f);
        SwitchAndWait(false, exitSeconds);
        Find("Parent").SetActive(false);
        Step();
        Find("Parent").SetActive(true);
        EXPECT_FALSE(Popup().IsActive()) << exitSeconds;

        SwitchAndWait(true, 0.5f);
        EXPECT_TRUE(Popup().IsActive() && TakesTouches());
        SwitchAndWait(false, 0.5f);
        EXPECT_FALSE(Popup().IsActive());
    }
}

TEST_F(AnimatedStateTest, ComesBackWhenItsStateReturnsDuringTheExit) {
    // A time of zero must still give a finite speed, here 20.
    Popup().Require<AnimatedUIStateDependentBehaviour>().animationTime = 0;
    SwitchAndWait(true, 0.5f);
    EXPECT_FLOAT_EQ(Popup().Require<Animator>().GetFloat("speed"), 20);
    // Waits a single frame, so the state returns while the exit has barely begun.
    SwitchAndWait(false, kFrame);
    SwitchAndWait(true, 0.5f);
    EXPECT_TRUE(Popup().IsActive() && TakesTouches());
}

}  // namespace
