/*
 * Keeps one manager alive across scenes and changes scenes through it, with or without the loading
 * screen. A covered change marks itself as loading, shows the screen, waits out the delay and then
 * starts the load. FollowLoad checks that load once a frame, and at its end clears the mark,
 * lowers the screen if DontAllowHide permits, and settles the task.
 */
#include "game/Scenes/LoadingManager.h"

#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "kestrin/UIState/UIStateController.h"

using Kestrin::UIStateController;

void LoadingManager::Describe(engine::Type<LoadingManager>& type) {
    type.Field("delay", &LoadingManager::delay).Min(0);
    type.Field("_loadingState", &LoadingManager::_loadingState).Required();
    type.Field("menuScene", &LoadingManager::menuScene);
    type.Field("gameplayScene", &LoadingManager::gameplayScene);
    type.Operation("LoadMenu", &LoadingManager::LoadMenu);
    type.Operation("LoadGameplay", &LoadingManager::LoadGameplay);
    type.Operation("ShowLoading", &LoadingManager::ShowLoading);
    type.Operation("HideLoadingScreen", &LoadingManager::HideLoadingScreen);
}

void LoadingManager::InitializeLoadingManager() {
    if (_isInitialized) return;
    const auto resource = engine::Assets::Resource<engine::Template>(LOADING_MANAGER_RESOURCE_PATH);
    if (!resource) {
        engine::Log::Error("[LoadingManager/InitializeLoadingManager] LoadingManager resource not found!");
        return;
    }
    // Set only once the resource is found, so that a failed attempt can be repeated;
    // ShowLoadingScreen tries again each time it runs.
    _isInitialized = true;
    if (Instance) Instance->Owner().Destroy();

    LoadingManager& copy = engine::Instantiate<LoadingManager>(resource);
    copy.Owner().SetName(resource->Name());
    copy.Owner().KeepAcrossLoads();
    Instance = &copy;
}

void LoadingManager::LoadScene(std::string sceneName, bool useLoadingScreen) {
    if (useLoadingScreen) {
        Run(ShowLoadingScreen(std::move(sceneName)));
    } else {
        LoadSceneAsyncTask(std::move(sceneName), false);
    }
}

void LoadingManager::ShowLoading() {
    Run(ShowLoadingScreen());
}

void LoadingManager::HideLoadingScreen() {
    if (!DontAllowHide) UIStateController::Service->SetState(_loadingState, false);
}

engine::Routine LoadingManager::ShowLoadingScreen(std::string nextScene) {
    // Reads the old flag and sets it in one step: the first call gets false and goes on, while a
    // second gets true and ends before it touches the screen.
    if (std::exchange(_isLoading, true)) co_return;
    co_await ShowLoadingScreen();
    LoadSceneAsyncTask(std::move(nextScene), true);
}

engine::Routine LoadingManager::ShowLoadingScreen() {
    InitializeLoadingManager();
    UIStateController::Service->SetState(_loadingState, true);
    co_await engine::GameSeconds(delay);
}

engine::Task<> LoadingManager::LoadSceneAsyncTask(std::string sceneName, bool useLoadingScreen) {
    const engine::CompletionSource<> done;
    // The routine takes its own copy of the source and settles it later, after this method has
    // returned the task.
    Run(FollowLoad(std::move(sceneName), useLoadingScreen, done));
    return done.GetTask();
}

engine::Routine LoadingManager::FollowLoad(std::string sceneName, bool useLoadingScreen,
                                           engine::CompletionSource<> done) {
    const auto load = engine::Scenes::LoadAsync(sceneName);
    while (!load->isDone) {
        // The new scene may activate only once its progress reaches kBuilt; until then the old one
        // stays.
        load->allowActivation = load->progress >= engine::SceneLoad::kBuilt;
        co_await engine::NextFrame();
    }
    // Cleared before the task is settled, so that code waiting on it can ask for another scene at
    // once.
    _isLoading = false;
    // After a failure the old scene is still there, and no new one will ever lift the screen.
    if (load->error) DontAllowHide = false;
    if (useLoadingScreen) HideLoadingScreen();
    load->error ? done.SetError(load->error) : done.SetResult();
}

void LoadingManager::OnQuit() {
    // A manager that has been replaced must not clear the reference to its successor.
    if (Instance.Get() == this) Instance = nullptr;
}
