#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Trickdeck.h"
#include "engine/base/Math.h"
#include "tests/playtest/driver/Options.h"
#include "tests/support/Folders.h"

namespace engine {
class Object;
class Window;
}  // namespace engine

namespace playtest {

/// A command could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game on a stepped clock, through the pointer alone. There is one in the life of a process.
/// A name is an object's name or the end of its path. What cannot be done throws `Failure`.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// Starts the game and runs its first frame, or goes on until the scene of the options is there.
    explicit Driver(const Options& options = {}, engine::GameSetup game = Trickdeck());
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Quits the game as closing its window would.
    ~Driver();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Waits for the object to show, for two minutes at most.
    void Until(std::string_view name);
    /// `what` completes the failure's "waited in vain for ...".
    void Until(const std::function<bool()>& condition, std::string_view what);
    /// Waits for a label of that name to show that text.
    void Read(std::string_view name, std::string_view text);

    // Like a player, these give an object that is still sliding in or covered a moment to come within reach.
    void Tap(std::string_view name);
    void Hold(std::string_view name, float seconds);
    /// `to` only has to show.
    void Drag(std::string_view from, std::string_view to);

    // The same at places on the screen, whatever is there.
    void TapAt(engine::Vec2 point);
    void HoldAt(engine::Vec2 point, float seconds);
    void DragAt(engine::Vec2 from, engine::Vec2 to);

    void Focus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

    /// Runs a frame, draws it and saves it as a PNG.
    void Shot(const std::string& file);
    /// From now on every frame is drawn to the end. Otherwise only a shot's frame is.
    void SetDrawing(bool isDrawing);
    /// Runs after every frame.
    std::function<void()> onFrame;

    /// Ends the process with nothing more saved, as a dead battery would.
    [[noreturn]] void Kill();

    /// For the tester's own choices. It follows the seed, and leaves the game's random numbers alone.
    std::mt19937_64& Dice() { return _dice; }

private:
    void GoThroughMenuTo(const std::string& scene);
    engine::Vec2 Aim(std::string_view name);
    void OpenWindow();
    void RunFrame(const std::function<void()>& draw);

    Options _options;
    std::optional<test::TemporaryFolder> _throwAwayData;
    std::unique_ptr<engine::Window> _window;
    std::mt19937_64 _dice;
    bool _hasFocus = true;
    bool _isDrawing = false;
};

}  // namespace playtest
