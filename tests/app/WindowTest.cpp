/*
 * Opens real windows on a private X server and checks how the engine responds. In the first test a
 * behaviour runs as a coroutine inside the application: it sends input through xdotool, then waits
 * frame by frame until the engine notices. Its result travels through the settings, which it
 * writes on quitting and the test reads after Application::Run has returned. The second test looks
 * at the size and shape of the window on displays of different sizes.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "tests/app/EngineAlone.h"
#include "tests/app/Shell.h"

namespace engine {
namespace {

// Inactive objects are included because the visitor asks whether objects such as `Popup` are
// active yet. The path must exist, as the result is dereferenced.
Object& Find(const char* path) {
    return *Scenes::Find(path, Include::Inactive);
}

/// Works the showcase from outside, through the X server, while the application runs as it does for a player.
class Visitor final : public Behaviour {
public:
    static void Describe(Type<Visitor>& /*type*/) {}

private:
    void OnStart() override { Run(Visit()); }
    void OnFocus(bool hasFocus) override { _hasFocus = hasFocus; }
    // A visit that ends early, for example because Expect ran out of time, leaves `_isDone` false
    // and is saved as cut short.
    void OnQuit() override { Settings::SetString("visit", _isDone ? "done" : "cut short"); }

    Routine Visit() {
        // `--sync` waits for the window to exist and then prints its id. Without a number in the
        // output std::stoul throws.
        _window = std::stoul(test::RunInShell("xdotool search --sync --name '^Showcase$'").output);
        // A click that comes together with the focus only focuses the window.
        co_await RealSeconds(0.5f);

        Send(PointAt("Arabic") + " click 1");
        co_await Expect("a click", [] { return Find("ArabicText").IsActive(); });

        // The button is left down across frames. Only when the engine reports it as held does the
        // pointer go on to Tile2 and let go, so the drag is seen as a movement and not as a click.
        Send(PointAt("Tile6") + " mousedown 1 " + PointAt("Tile4"));
        co_await Expect("the start of a drag", [] { return Input::MouseHeld(); });
        co_await RealSeconds(0.1f);
        Send(PointAt("Tile2") + " mouseup 1");
        co_await Expect("a drag", [] { return Find("Tiles").position.y > 100 && !Input::MouseHeld(); });

        // X delivers a downward notch of the wheel as button 5.
        Send("click 5");
        co_await Expect("the wheel", [] { return Input::Wheel().y < 0; });

        Send(fmt::format("windowsize {} 600 700", _window));
        // Bars of 125 pixels above and below leave 700 - 250 = 450 rows, a 4:3 picture across the
        // full width of 600.
        co_await Expect("bars", [] { return Screen::PixelOrigin() == glm::ivec2(0, 125); });
        co_await EndOfFrame();
        // PointAt is called after the bars have appeared, so its pixel includes the new origin.
        Send(PointAt("Open") + " click 1");
        co_await Expect("a click between the bars", [] { return Find("Popup").IsActive(); });

        Send(fmt::format("windowfocus --sync {} key Escape", _window));
        co_await Expect("a key", [] { return Input::KeyDown(Key::Escape); });
        // Depth 0 limits the search to the root window, which takes the focus from the game.
        Send("search --maxdepth 0 --name '' windowfocus");
        co_await Expect("the loss of focus", [this] { return !_hasFocus; });
        Send(fmt::format("windowfocus {}", _window));
        co_await Expect("the return of focus", [this] { return _hasFocus; });

        _isDone = true;
        Application::Quit();
    }

    // Waits at least one frame before the first check, so that the engine can take in the event
    // just sent. After 30 s of real time it asks the application to quit before it throws, so that
    // Application::Run returns instead of waiting for a visit that has stopped.
    static Routine Expect(const char* what, std::function<bool()> happened) {
        constexpr double kPatience = 30;
        const double deadline = Time::RealNow() + kPatience;
        do {
            co_await NextFrame();
            if (Time::RealNow() > deadline) {
                Application::Quit();
                throw std::runtime_error(fmt::format("The game never noticed {}", what));
            }
        } while (!happened());
    }

    // World rectangles count upwards in units, while xdotool counts pixels down from the window's
    // top left. With a height of 600 units, 0.75 pixels per unit and an origin of 125, a centre at
    // y = 200 becomes 400 from the top, then 300 pixels, then 425.
    std::string PointAt(const char* name) const {
        const Vec2 centre = Find(name).WorldRect().Center();
        const Vec2 fromTopLeft{centre.x, Screen::Height() - centre.y};
        const glm::ivec2 pixel = glm::ivec2(fromTopLeft * Screen::PixelsPerUnit()) + Screen::PixelOrigin();
        return fmt::format("mousemove --window {} {} {}", _window, pixel.x, pixel.y);
    }

    static void Send(const std::string& commands) {
        const auto [exitCode, output] = test::RunInShell("xdotool " + commands);
        EXPECT_EQ(exitCode, 0) << output;
    }

    unsigned long _window = 0;
    bool _hasFocus = true;
    bool _isDone = false;
};

TEST(RealWindow, AnswersMouseKeysResizingAndFocusThenSavesOnQuitting) {
    const test::VirtualDisplay display;
    const test::TemporaryFolder data;
    // Set before the application runs, so that its settings go to the temporary folder where the
    // test looks for them.
    Device::Override().dataFolder = data.Path();
    setenv("ALSOFT_DRIVERS", "null", 1);

    GameSetup showcase = test::EngineAlone("Showcase");
    showcase.startUp = [] { Object::Create("Visitor").Add<Visitor>(); };
    EXPECT_EQ(Application::Run(showcase), 0);

    EXPECT_EQ(Log::ErrorCount(), 0);
    Settings::Open(data.Path());
    EXPECT_EQ(Settings::GetString("visit"), "done");
}

TEST(RealWindow, OpensInFullOnADisplayThatHasRoomAndSmallerInTheSameShapeOnOneThatHasNot) {
    const glm::ivec2 asked{1280, 720};
    for (const glm::ivec2 display : {glm::ivec2(1920, 1080), {1024, 600}, {1280, 720}, {800, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.x, display.y));
        // This `-screen` comes after the one in the constructor's command and takes its place.
        const test::VirtualDisplay server(fmt::format("-screen 0 {}x{}x24", display.x, display.y));
        const Window window({.title = "Fitting", .width = asked.x, .height = asked.y});
        const glm::ivec2 size = Screen::PixelSize();
        EXPECT_EQ(Screen::PixelOrigin(), glm::ivec2(0));
        // Both comparisons are strict, so of these displays just 1920x1080 shows the window in
        // full. One of exactly 1280x720 has no room left for a frame and counts among the small
        // ones.
        if (display.x > asked.x && display.y > asked.y) {
            EXPECT_EQ(size, asked);
            continue;
        }
        // Room is left for the frame, and most of the display is used.
        EXPECT_LT(size.x, display.x);
        EXPECT_LT(size.y, display.y);
        // The larger share counts because the shape is fixed: on 800x1280 a window of full width
        // would be 450 high, just 0.35 of the height.
        EXPECT_GT(std::max(float(size.x) / float(display.x), float(size.y) / float(display.y)), 0.85f);
        EXPECT_NEAR(float(size.x) / float(size.y), 16.0f / 9, 0.01f);
    }
}

}  // namespace
}  // namespace engine
