/*
 * Runs frames one at a time, times each with its logic and drawing apart, and sums up the run
 * afterwards. RunFrame() appends to _frames and then lets FollowSceneLoad() look for the start or
 * end of a load. Percentile() and Most() read that list, so at least one frame must have run
 * before them.
 */
#include "tests/bench/FrameRecorder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "engine/FrameLoop.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderStats.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"

namespace bench {

using namespace engine;

Resident ResidentNow() {
    std::ifstream status("/proc/self/status");
    Resident resident;
    // The word after a label is its number in kB, so 204800 becomes 200 megabytes below. If the
    // file cannot be opened, both figures stay 0.
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> resident.mostMegabytes;
        if (word == "VmRSS:") status >> resident.megabytes;
    }
    resident.megabytes /= 1024;
    resident.mostMegabytes /= 1024;
    return resident;
}

FrameRecorder::FrameRecorder(Window& window, bool isTracing) : _window(window), _isTracing(isTracing) {}

void FrameRecorder::RunFrame() {
    // The wait comes before the clocks are read, so it does not count as part of the frame's cost.
    std::this_thread::sleep_until(_pacer.NextFrameDue(Application::TargetFrameRate()));

    const std::clock_t processorStart = std::clock();
    const Clock::time_point start = Clock::now();
    double drawing = 0;
    _window.PollEvents();
    FrameLoop::Step(_pacer.BeginFrame(start), [&] {
        const Clock::time_point drawStart = Clock::now();
        Renderer::Draw();
        // Drawing commands may return before they are carried out; without this wait their cost
        // would be missed here.
        Gpu::Finish();
        _window.Present();
        drawing = MillisecondsSince(drawStart);
    });
    const double whole = MillisecondsSince(start);

    const RenderStats& stats = RenderStats::Frame();
    // Logic is whatever lies outside the drawing callback: 12 ms in all with 5 ms of drawing
    // leaves 7.
    _frames.push_back({whole, whole - drawing, stats.drawCalls, stats.triangles});
    FollowSceneLoad(start);
    if (!_isTracing) return;
    // Processor time adds up over all threads, so it can exceed the frame's duration.
    const double processor = 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    const Resident resident = ResidentNow();
    fmt::print(stderr, "frame {:.2f} logic {:.2f} all-cores {:.1f} draws {} triangles {} resident {:.1f} most {:.1f}\n",
               whole, whole - drawing, processor, stats.drawCalls, stats.triangles, resident.megabytes,
               resident.mostMegabytes);
}

// This runs after the frame's work, so the span goes from the start of the first frame that ends
// while loading to the end of the first that does not. A load that begins and ends within one
// frame is not seen.
void FrameRecorder::FollowSceneLoad(Clock::time_point frameStart) {
    if (Scenes::IsLoading()) {
        if (!_loadRequested) _loadRequested = frameStart;
    } else if (_loadRequested) {
        _longestSceneLoad = std::max(_longestSceneLoad, MillisecondsSince(*_loadRequested));
        _loadRequested.reset();
    }
}

double FrameRecorder::Percentile(double Frame::*figure, double share) const {
    std::vector<Frame> sorted = _frames;
    std::ranges::sort(sorted, {}, figure);
    // The nearest rank, counted from 1: a share of 0.99 of 150 frames is 148.5, so the 149th
    // smallest, at index 148. A share of 0 has no rank, and at() throws.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted.at(rank - 1).*figure;
}

int FrameRecorder::Most(int Frame::*figure) const {
    return std::ranges::max(_frames, {}, figure).*figure;
}

}  // namespace bench
