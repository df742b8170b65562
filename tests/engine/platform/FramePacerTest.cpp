/*
 * Feeds a frame pacer made-up times, so the beat is checked without sleeping.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, HoldsItsBeatThroughOversleepingButDoesNotRaceAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // Each frame begins 3 ms late, yet the 50th is due at 50 * 20 ms = 1 s because lateness does
    // not add up.
    for (int frame = 0; frame < 49; ++frame) pacer.BeginFrame(pacer.NextFrameDue(50) + 3ms);
    EXPECT_EQ(pacer.NextFrameDue(50), start + 1s);

    // The last frame began at 49 * 20 + 3 = 983 ms, and 5000 - 983 = 4017 ms.
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 5s), 4.017f);
    pacer.BeginFrame(pacer.NextFrameDue(50));
    EXPECT_EQ(pacer.NextFrameDue(50), start + 5020ms);
    EXPECT_EQ(pacer.NextFrameDue(0), start + 5020ms);
}

}  // namespace
}  // namespace engine
