/*
 * Runs the game inside this process and turns commands into pointer input spread over frames.
 * Commands that take a name find a point through `Sight` and pass it to their counterpart for
 * points. Frames go through `RunFrame`, which steps the loop by `kFrame` or calls the function
 * from the options, then calls `onFrame`. Time limits are counted in frames, so a slow computer
 * does not use them up sooner.
 */
#include "tests/playtest/driver/Driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/tasks/Threads.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Characters/GlobalSelection.h"
#include "tests/playtest/driver/Sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kLongestWait = 120;
constexpr float kLongestAim = 3;
/// A target that moves less than this many units a frame is still under the pointer when the tap ends.
constexpr float kSteady = 2;
constexpr float kTapSeconds = 0.05f;
constexpr int kDragFrames = 18;
/// The pointer rests before it lets go, so that a drag ends where it was aimed and flings nothing.
constexpr int kDragRestFrames = 12;

// Rounds rather than truncates, as a quotient just under 3 must still give 3 frames. Less than
// half a frame gives 0.
int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

/// The folder itself and, when it is the tests' own, what was baked from it.
std::vector<std::string> RootsOf(const std::string& assets) {
    if (!std::filesystem::is_directory(assets)) throw Failure(fmt::format("there is no folder {}", assets));
    const std::vector<std::string> testRoots = test::AssetRoots();
    // Compares the folders themselves and not their spelling, so a relative path to the tests'
    // assets is recognised too.
    if (std::filesystem::equivalent(assets, testRoots[0])) return {testRoots[0], testRoots[1]};
    return {assets};
}

/// The game's own scenes rely on its services and on a player who has been set up.
bool IsShipped(const std::string& scene) {
    return std::filesystem::exists(fmt::format("{}/scenes/{}.xml", Application::ShippedAssetRoots().front(), scene));
}

}  // namespace

Driver::Driver(const Options& options, GameSetup game) : _options(options), _dice(options.seed) {
    // A shipped scene other than the first is reached through the menu. Any other named scene
    // simply takes the place of the first one.
    const bool needsStartUp = options.scene != game.firstScene && IsShipped(options.scene);
    if (!options.scene.empty() && !needsStartUp) game.firstScene = options.scene;
    if (!options.assets.empty()) {
        const std::vector<std::string> roots = RootsOf(options.assets);
        game.assetRoots.insert(game.assetRoots.begin(), roots.begin(), roots.end());
    }

    // The temporary folder is kept in a member because it must last as long as the game writes to
    // it.
    Device::Override().dataFolder = options.data.empty() ? _throwAwayData.emplace().Path() : options.data;
    Device::Override().refreshRates = {{FramesOf(1)}};
    Device::Override().openPage = [](const std::string& address) { Log::Info("Opened {}", address); };
    Log::SetThreshold(options.verbose ? Log::Level::Info : Log::Level::Warning);
    Screen::SetPixelSize(options.width, options.height);
    Random::Seed(options.seed);
    // A caller that runs the frames itself gets a worker that is not in lockstep.
    Worker::SetLockstep(!options.runFrame);

    Settings::Open(Device::DataFolder());
    Application::Start(game);
    Step();
    if (needsStartUp) GoThroughMenuTo(options.scene);
}

void Driver::GoThroughMenuTo(const std::string& scene) {
    // A chosen deck is the sign that the player has been set up.
    Until([] { return GlobalSelection::PlayerDeck != nullptr; }, "the menu");
    if (scene == Scenes::ActiveName()) return;
    // The rival is configured before the scene loads, so that the scene finds the selection made.
    CampaignManager::Instance->ConfigGlobalBotSelection();
    Scenes::Load(scene);
    Step();
}

Driver::~Driver() {
    // The game quits while the settings are still open. The throw-away folder outlasts both calls,
    // since members are destroyed after this body.
    FrameLoop::Quit();
    Settings::Close();
}

void Driver::RunFrame(const std::function<void()>& draw) {
    // The options' function is not given `draw`, so nothing passed in here runs in that case.
    _options.runFrame ? _options.runFrame() : FrameLoop::Step(kFrame, draw);
    if (onFrame) onFrame();
}

void Driver::Step(int frames) {
    const std::function<void()> draw = [] {
        Renderer::Draw();
        Gpu::Finish();
    };
    for (int i = 0; i < frames; ++i) RunFrame(_isDrawing ? draw : nullptr);
}

void Driver::Wait(float seconds) {
    Step(FramesOf(seconds));
}

void Driver::Until(std::string_view name) {
    Until([name] { return Sight::FindShowing(name) != nullptr; }, name);
}

// The condition is tested before the first frame, so one that already holds costs no time. The
// failure comes after 7200 frames, that is 120 seconds at 60 a second.
void Driver::Until(const std::function<bool()>& condition, std::string_view what) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == FramesOf(kLongestWait)) throw Failure(fmt::format("waited in vain for {}", what));
        Step();
    }
}

void Driver::Read(std::string_view name, std::string_view text) {
    // The label is looked up anew on each frame. While none shows, there is no text to compare and
    // the wait goes on.
    Until([&] { return Sight::TextOf(name) == text; }, fmt::format("{} to say \"{}\"", name, text));
}

// Returns once two sightings in neighbouring frames lie less than `kSteady` apart. With x at 100,
// 60 and 58.5 the distances are 40 and 1.5, so it stops at the third. After 180 frames it settles
// for the last sighting even if the target still moves, and throws if there is none. At least one
// frame passes in any case.
Vec2 Driver::Aim(std::string_view name) {
    std::optional<Vec2> point = Sight::Aim(name);
    for (int frame = 0; frame < FramesOf(kLongestAim); ++frame) {
        Step();
        const std::optional<Vec2> before = std::exchange(point, Sight::Aim(name));
        if (point && before && glm::distance(*point, *before) < kSteady) break;
    }
    if (!point) throw Failure(Sight::WhyOutOfReach(name));
    return *point;
}

void Driver::Tap(std::string_view name) {
    TapAt(Aim(name));
}

void Driver::Hold(std::string_view name, float seconds) {
    HoldAt(Aim(name), seconds);
}

void Driver::Drag(std::string_view from, std::string_view to) {
    const Vec2 start = Aim(from);
    // Looked up after `Aim`, which lets frames pass in which the target may have moved.
    Object* target = Sight::FindShowing(to);
    if (!target) throw Failure(Sight::WhyOutOfReach(to));
    DragAt(start, Sight::AreaOf(*target).Center());
}

void Driver::TapAt(Vec2 point) {
    HoldAt(point, kTapSeconds);
}

void Driver::HoldAt(Vec2 point, float seconds) {
    Input::MoveMouse(point);
    Input::PressMouse();
    // Even a hold of no length needs a frame between press and release, or the game would get both
    // in the same one.
    Step(std::max(1, FramesOf(seconds)));
    Input::ReleaseMouse();
    // Much of the game answers a gesture in the frame after it.
    Step(2);
}

void Driver::DragAt(Vec2 from, Vec2 to) {
    Input::MoveMouse(from);
    Input::PressMouse();
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The first move covers 1/18 of the way and the last lands on `to`: a drag over 180 units
        // goes 10 a frame.
        Input::MoveMouse(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    Step(kDragRestFrames);
    Input::ReleaseMouse();
    Step(2);
}

void Driver::Focus(bool hasFocus) {
    // The loop hears of changes only. Repeating the present state just runs a frame.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) FrameLoop::SetFocus(hasFocus);
    Step();
}

void Driver::OpenWindow() {
    // Made when first needed and then kept, also after drawing is switched off.
    if (_window) return;
    _window = std::make_unique<Window>(
        Window::Options{.width = _options.width, .height = _options.height, .offscreen = true});
}

void Driver::Shot(const std::string& file) {
    OpenWindow();
    bool isSaved = false;
    RunFrame([&] {
        Renderer::Draw();
        Renderer::Capture(file);
        isSaved = true;
    });
    // The flag is set inside the draw callback, so it stays false when the frame ran without
    // calling it, as with the options' `runFrame`.
    if (!isSaved) throw Failure(fmt::format("{} was not saved", file));
}

void Driver::SetDrawing(bool isDrawing) {
    if (isDrawing) OpenWindow();
    _isDrawing = isDrawing;
}

void Driver::Kill() {
    // `_Exit` runs no destructors, so the folder has to be removed and the output flushed by hand.
    // Logged errors turn the exit code into a failure.
    _throwAwayData.reset();
    std::fflush(nullptr);
    std::_Exit(Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace playtest
