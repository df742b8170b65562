/*
 * Clicks scene buttons and calls the loading manager directly to check when the scene changes and
 * whether the loading screen covers it. The manager is created before the first scene and stays
 * usable across loads, so the tests reach it and its screen after each change. A counter on the
 * scene event shows how many loads really took place.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/Menu/MenuController.h"
#include "game/Scenes/LoadingManager.h"
#include "game/Types.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using namespace engine;
using namespace testing;

class Loading : public test::EngineTest {
protected:
    Loading() {
        test::HeadlessMatch::RegisterTypes();
        game::RegisterTypes();
        const std::string objects = R"(
            <Object><UIStateController _uiStateConfig="states/config"/></Object>
            <Object name="Plain"><Button/><LoadSceneBtn scene="Next"/></Object>
            <Object name="ToMenu"><Button/><LoadSceneParamBtn scene="Next"/></Object>
            <Object name="ToCampaign"><Button/><LoadSceneParamBtn scene="Next" menuMode="1"/></Object>)";
        // Next holds the same objects as the starting scene, so the buttons can be found and
        // clicked again after a change.
        WriteAsset("scenes/Next.xml", "<Scene>" + objects + "</Scene>");
        LoadingManager::InitializeLoadingManager();
        LoadScene(objects);
        // Added after the fixture's own scene has loaded, so that load is not counted.
        Scenes::Loaded.Add(this, [this] { ++loads; });
    }

    static void Click(const std::string& button) { Find(button).Require<Button>().onClick.Raise(); }
    static bool IsCovered() { return Find("LoadingScreen").IsActive(); }

    int loads = 0;
};

TEST_F(Loading, TheSceneChangesOnceBehindTheScreenAndOnlyWhileTimeRuns) {
    // A repeated call must not create a second manager.
    LoadingManager::InitializeLoadingManager();
    EXPECT_THAT(Scenes::FindAll<LoadingManager>(), SizeIs(1));

    Click("Plain");
    Wait(0.25f);
    // Clicked while the first load is still pending, this must not start another: the count ends
    // at 1.
    Click("Plain");
    // With time stopped, two seconds of waiting must neither change the scene nor lift the screen.
    Time::SetScale(0);
    Wait(2);
    EXPECT_TRUE(IsCovered());
    EXPECT_EQ(loads, 0);

    Time::SetScale(1);
    Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(IsCovered());
}

TEST_F(Loading, TheWayToTheCampaignHoldsTheScreenUpUntilAPlainLoad) {
    using enum MenuController::MenuMode;
    // The order matters, since the screen left up by one step is what the next one starts with.
    // Only the plain button takes it down again.
    const std::tuple<std::string, MenuController::MenuMode, bool> steps[] = {
        {"ToCampaign", Campaign, true}, {"ToMenu", MainMenu, true}, {"Plain", MainMenu, false}};
    for (const auto& [button, mode, staysCovered] : steps) {
        Click(button);
        Wait(2);
        EXPECT_EQ(MenuController::Mode, mode) << button;
        EXPECT_EQ(IsCovered(), staysCovered) << button;
    }
    EXPECT_EQ(loads, 3);
}

TEST_F(Loading, ALoadWithoutTheScreenNeitherShowsNorHidesIt) {
    // The second pass raises the screen beforehand, so a load that wrongly hides it is noticed
    // too.
    for (const bool isCovered : {false, true}) {
        if (isCovered) LoadingManager::Instance->ShowLoading();
        LoadingManager::Instance->LoadScene("Next", false);
        Wait(1);
        EXPECT_EQ(IsCovered(), isCovered);
    }
    EXPECT_EQ(loads, 2);
}

TEST_F(Loading, ABrokenSceneFaultsItsLoadAndLeavesThePlayerWhereTheyWere) {
    EXPECT_ANY_THROW(Await(LoadingManager::Instance->LoadSceneAsyncTask("Missing", false)));
    // This call offers no task to await, so the failure is looked for in the logged errors
    // instead.
    LoadingManager::Instance->LoadScene("Missing", true);
    Wait(2);
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Missing"))));
    EXPECT_FALSE(IsCovered());

    // The failed loads must not leave the manager busy, or this click would be ignored.
    Click("Plain");
    Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

}  // namespace
