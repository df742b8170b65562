// The application's run, at the top of the engine, since it drives the frame loop. What of `Application` belongs to the
// platform is in engine/platform/Application.cpp.
#include "engine/platform/Application.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"

namespace engine {
namespace {

/// Nothing is drawn then, so the display does not pace the frames.
constexpr int kMinimisedFrameRate = 10;

bool isQuitting = false;

/// By default the C library learns to keep freed blocks of any size, and with them the memory of dropped pictures.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void Play(Window& window) {
    window.onClose = Application::Quit;
    window.onFocus = FrameLoop::SetFocus;
    const std::function<void()> draw = [&window] {
        Renderer::Draw();
        window.Present();
    };

    FramePacer pacer(FramePacer::Clock::now());
    while (!isQuitting) {
        const bool isSeen = !window.IsMinimised();
        std::this_thread::sleep_until(
            pacer.NextFrameDue(isSeen ? Application::TargetFrameRate() : kMinimisedFrameRate));
        window.PollEvents();
        FrameLoop::Step(pacer.BeginFrame(FramePacer::Clock::now()), isSeen ? draw : nullptr);
    }
}

void PlayInWindow(const std::string& title, const std::function<void()>& start) {
    Window window({.title = title});
    AudioDevice::Open();
    start();
    Play(window);
    FrameLoop::Quit();
}

void SetUpContent(const GameSetup& game) {
    Assets::SetRoots(game.assetRoots);
    game.registerTypes();
}

/// False for a game that was started from a desktop's launcher.
bool IsLogBeingRead() {
    struct stat stream {};
    return isatty(STDERR_FILENO) != 0 || (fstat(STDERR_FILENO, &stream) == 0 && S_ISFIFO(stream.st_mode));
}

void Refuse(const GameSetup& game, const StoreError& error) {
    Log::Error("{}", error.what());
    if (IsLogBeingRead() || !game.explainStoreError) return;
    PlayInWindow(game.title, [&] {
        SetUpContent(game);
        game.explainStoreError(error);
    });
}

/// SDL can show one with no video set up and no GL, so it also serves when the window could not be opened.
void ExplainStop(const GameSetup& game, const std::string& reason) {
    if (IsLogBeingRead()) return;
    const std::string text = game.explainStop ? game.explainStop(reason) : reason;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, game.title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show why the game stopped: {}", SDL_GetError());
    }
}

/// The store comes first, so that a second copy of the game gets no further than saying why.
bool OpenStoreAndPlay(const GameSetup& game) {
    try {
        Settings::Open(Device::DataFolder());
    } catch (const StoreError& error) {
        Refuse(game, error);
        return false;
    }
    PlayInWindow(game.title, [&] { Application::Start(game); });
    return Settings::IsWritable();
}

}  // namespace

int Application::Run(const GameSetup& game) {
    Device::SetProduct(game.title);
    bool succeeded = false;
    std::exception_ptr stop;
    try {
        succeeded = OpenStoreAndPlay(game);
    } catch (...) {
        stop = std::current_exception();
        Log::Exception(stop);
    }
    if (stop) Log::Guard([&] { ExplainStop(game, MessageOf(stop)); });
    AudioDevice::Close();
    Settings::Close();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Application::Quit() {
    isQuitting = true;
}

void Application::Start(const GameSetup& game) {
    Device::SetProduct(game.title);
    ReturnLargeBlocksToTheSystem();
    SetUpContent(game);
    Scenes::Load(game.firstScene);
    if (game.startUp) game.startUp();
}

}  // namespace engine
