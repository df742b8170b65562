#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace playtest {

/// How the game is started for a playtest.
struct Options {
    static constexpr const char* kUsage =
        "usage: playtest [--data DIR] [--assets DIR] [--scene NAME] [--seed N] [--size WxH] [--verbose] < script";

    /// Throws `std::invalid_argument` for what it does not understand.
    static Options Parse(std::span<const char* const> arguments);

    /// Where progress is kept. Empty means a throw-away folder.
    std::string data;
    /// A folder of assets that goes in front of the shipped ones.
    std::string assets;
    /// Loaded in place of the game's first scene.
    std::string scene;
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    /// Also logs at information level.
    bool verbose = false;
    /// Runs each frame in place of the stepped clock, as the benchmark does. The worker thread then runs freely.
    std::function<void()> runFrame;
};

}  // namespace playtest
