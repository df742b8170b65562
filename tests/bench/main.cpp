// Prints the figures that docs/testing.md defines.

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/Gpu.h"
#include "engine/platform/Window.h"
#include "tests/balance/Simulation.h"
#include "tests/bench/FrameRecorder.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Script.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using namespace bench;

struct Request {
    // Taken by the parent process just before it spawns the stage, so times measured from it
    // include the start of the process.
    Clock::time_point launch;
    bool isBrief = false;
    bool isTracing = false;
};

const engine::Window::Options kWindow{.width = 1280, .height = 720, .offscreen = true};

void Print(std::string_view name, double value, int decimals = 1) {
    fmt::print("{} {:.{}f}\n", name, value, decimals);
}

// A window with one cleared frame gives the floor that the game's start-up time and memory can be
// held against.
void MeasureEmptyWindow(const Request& request) {
    engine::Window window(kWindow);
    engine::Gpu::ClearColor(engine::Color::Black());
    engine::Gpu::Finish();
    window.Present();
    Print("empty_window_ms", MillisecondsSince(request.launch));
    Print("empty_window_rss_mb", ResidentNow().mostMegabytes);
}

void MeasureGame(const Request& request) {
    engine::Window window(kWindow);
    engine::AudioDevice::Open();
    FrameRecorder frames(window, request.isTracing);
    {
        // The driver gets its frames through this callback, so each frame it runs is recorded. It
        // borrows the recorder, and its block ends before the audio device is closed.
        playtest::Driver driver({.runFrame = [&] { frames.RunFrame(); }});
        driver.Until("PlayButton");
        Print("start_to_menu_ms", MillisecondsSince(request.launch));

        std::ifstream tour(test::SourceFolder() + "/tests/bench/tour.play");
        // The brief flag is tested first, so a brief run plays no line of the tour and its figures
        // cover only the way to the menu.
        for (std::string line; !request.isBrief && std::getline(tour, line);) {
            if (request.isTracing) fmt::print(stderr, "> {}\n", line);
            std::istringstream command(line);
            RunScript(driver, command, std::cerr);
        }
    }
    engine::AudioDevice::Close();

    using Frame = FrameRecorder::Frame;
    Print("peak_rss_mb", ResidentNow().mostMegabytes);
    // The 99th percentile leaves out the slowest hundredth of the frames, so a rare hitch does not
    // decide the figure.
    Print("logic_ms_p99", frames.Percentile(&Frame::logicMilliseconds, 0.99), 2);
    Print("frame_ms_p99", frames.Percentile(&Frame::milliseconds, 0.99), 2);
    Print("scene_load_ms", frames.LongestSceneLoad());
    Print("draw_calls_max", frames.Most(&Frame::drawCalls), 0);
    Print("triangles_max", frames.Most(&Frame::triangles), 0);
}

void MeasureRules(const Request& request) {
    test::HeadlessMatch::SetUpProcess();
    engine::Random::Seed(1);
    const balance::Deck deck = balance::StarterDeck();
    const std::vector<balance::Rival> rivals = balance::CampaignRivals();

    // A multiple of the number of rivals, so that each is played equally often: 10 rivals make
    // 2000 matches, or 10 when brief.
    const std::size_t matches = rivals.size() * (request.isBrief ? 1 : 200);
    // The clock starts here to keep the set-up and the loading of deck and rivals out of the rate.
    const Clock::time_point start = Clock::now();
    // Who wins does not matter here, only how long it takes.
    for (std::size_t i = 0; i < matches; ++i) balance::PlayerWins(deck, *rivals[i % rivals.size()].bot);
    // The time is in milliseconds, hence the factor: 2000 matches in 4000 ms are 500 per second.
    Print("matches_per_s", 1000.0 * static_cast<double>(matches) / MillisecondsSince(start), 0);
}

struct Stage {
    const char* name;
    void (*measure)(const Request&);
};
// Stages run and print in this order. The name is also what the stage's process finds in its
// environment to pick its function.
constexpr Stage kStages[] = {{"window", MeasureEmptyWindow}, {"game", MeasureGame}, {"rules", MeasureRules}};

// The two tell a stage's process what to measure and when it was launched.
constexpr const char* kStageVariable = "BENCH_STAGE";
constexpr const char* kLaunchVariable = "BENCH_LAUNCH";

/// Start-up time and peak memory belong to a process, so each stage runs this program anew.
bool RunInNewProcess(const Stage& stage, char** arguments) {
    // Set in this process, since the child is given its environment; the last argument overwrites
    // the previous stage's value.
    setenv(kStageVariable, stage.name, 1);
    // The launch time travels as a plain count of clock ticks, and is read last so that little but
    // the spawn follows it.
    setenv(kLaunchVariable, std::to_string(Clock::now().time_since_epoch().count()).c_str(), 1);
    pid_t process = 0;
    int status = 0;
    // Waiting here keeps stages from running side by side and disturbing each other's figures. A
    // status of 0 means a normal exit with code 0, so a crash counts as failure as well.
    return posix_spawn(&process, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(process, &status, 0) == process && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    // The stage's process receives the same arguments and parses them again, which is how the
    // flags reach it.
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument != "--brief" && argument != "--trace") {
            fmt::print(stderr, "usage: bench [--brief] [--trace]\n");
            return EXIT_FAILURE;
        }
        (argument == "--brief" ? request.isBrief : request.isTracing) = true;
    }

    const char* stageName = std::getenv(kStageVariable);
    const char* launch = std::getenv(kLaunchVariable);
    // Without both variables this is the process the user started: it measures nothing itself and
    // only launches the stages.
    if (!stageName || !launch) {
        // The same on any machine: drawing in software, and sound that is decoded and mixed but not played.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const auto succeeds = [argv](const Stage& stage) { return RunInNewProcess(stage, argv); };
        // The first stage that fails ends the run, and those after it are not started.
        return std::ranges::all_of(kStages, succeeds) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // Parent and child are the same program, so the tick count means the same duration in both.
    request.launch = Clock::time_point(Clock::duration(std::strtoll(launch, nullptr, 10)));
    for (const Stage& stage : kStages) {
        if (std::string_view(stage.name) == stageName) engine::Log::Guard([&] { stage.measure(request); });
    }
    // Logged errors become the exit code, which RunInNewProcess() reads in the parent.
    return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
