/*
 * Runs the bench program in brief mode and demands its ten figures by name, in this order and each
 * above zero.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "tests/app/Shell.h"

namespace {

TEST(Bench, PrintsEveryFigure) {
    const auto [exitCode, output] = test::RunInShell(test::Program("bench") + " --brief");
    ASSERT_EQ(exitCode, 0) << output;

    std::vector<std::string> names;
    std::istringstream lines(output);
    std::string name;
    // Stops at the first pair that does not parse, so a stray word or a missing number leaves the
    // list short and fails the comparison.
    for (double value = 0; lines >> name >> value;) {
        EXPECT_GT(value, 0) << name;
        names.push_back(name);
    }
    EXPECT_THAT(names, testing::ElementsAre("empty_window_ms", "empty_window_rss_mb", "start_to_menu_ms", "peak_rss_mb",
                                            "logic_ms_p99", "frame_ms_p99", "scene_load_ms", "draw_calls_max",
                                            "triangles_max", "matches_per_s"));
}

}  // namespace
