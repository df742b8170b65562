#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class StoreError;

/// What the engine has to be told about the game it runs.
struct GameSetup {
    /// The window's title, and in lower case the name of the data folder.
    std::string title;
    std::vector<std::string> assetRoots;
    std::function<void()> registerTypes;
    std::string firstScene;
    /// Called once, when the first scene's components are created and enabled and before they start.
    std::function<void()> startUp;
    /// Called in place of the first scene and `startUp` when the store cannot be opened, to show the player why.
    std::function<void(const StoreError&)> explainStoreError;
    /// The words of the message box that says why the game stopped, around `reason`, which names what and where.
    std::function<std::string(const std::string& reason)> explainStop;
};

/// The game as the player runs it: in a window, with sound, on the real clock. `Run`, `Quit` and `Start` drive the
/// frame loop, so they are defined at the top of the engine (engine/Application.cpp), and the rest here.
class Application {
public:
    /// Plays until the window is closed or `Quit` is called, and answers the exit code.
    /// What keeps the game from starting, or ends it, is logged in one line. When nobody reads the log, a message box
    /// says it too.
    static int Run(const GameSetup& game);
    /// Ends `Run` after this frame.
    static void Quit();

    /// Takes the game up to its first frame; for those who step the frames themselves. Throws for a broken scene.
    static void Start(const GameSetup& game);
    /// The sources and what was baked from them, found from where the executable is.
    static std::vector<std::string> ShippedAssetRoots();

    static int TargetFrameRate();
    /// Frames come no faster than this. With zero or less only the display paces them.
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
