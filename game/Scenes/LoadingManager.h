#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace Kestrin {
class UIState;
}

/// Owns the loading screen, which lives across scenes, and switches scenes behind it.
class LoadingManager final : public engine::Behaviour {
public:
    static constexpr std::string_view LOADING_MANAGER_RESOURCE_PATH = "LoadingManager";

    static inline engine::Ref<LoadingManager> Instance;
    /// While set, the end of a load leaves the loading screen up.
    static inline bool DontAllowHide = false;

    /// The game time that the loading screen gets to cover the old scene.
    float delay = 0.3f;
    std::string menuScene;
    std::string gameplayScene;

    static void Describe(engine::Type<LoadingManager>& type);

    /// Creates the one manager, unless that has been done.
    static void InitializeLoadingManager();
    // Not called by the game; kept on purpose.
    static bool IsInitialized() { return _isInitialized; }

    // Not called by the game; kept on purpose.
    void LoadMenu() { LoadScene(menuScene, true); }
    void LoadGameplay() { LoadScene(gameplayScene, true); }
    void LoadScene(std::string sceneName, bool useLoadingScreen);
    // Not called by the game; kept on purpose.
    /// Puts the loading screen up and leaves it there.
    void ShowLoading();
    void HideLoadingScreen();

    /// Run these on `Instance`, so that they survive the change of scene. A scene is not asked for twice: while one
    /// load is under way, another does nothing.
    engine::Routine ShowLoadingScreen(std::string nextScene);
    engine::Routine ShowLoadingScreen();
    /// Completes when the scene is active, or faults when it is broken.
    engine::Task<> LoadSceneAsyncTask(std::string sceneName, bool useLoadingScreen);

private:
    void OnQuit() override;
    engine::Routine FollowLoad(std::string sceneName, bool useLoadingScreen, engine::CompletionSource<> done);

    static inline bool _isInitialized = false;

    std::shared_ptr<Kestrin::UIState> _loadingState;
    bool _isLoading = false;
};
