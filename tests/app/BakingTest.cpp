/*
 * Runs the baking tools as real shell commands on a small source in a temporary folder, then
 * checks the exit code, the output and the baked file. A good tune is measured with sox, and
 * broken sources must fail without leaving a file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/app/Shell.h"
#include "tests/support/Folders.h"

namespace {

class Baking : public testing::Test {
protected:
    test::Outcome Bake(const std::string& tool, const std::string& source) const {
        folder.Write("source", source);
        return test::RunInShell(
            fmt::format("'{}/tools/{}' '{}/source' '{}'", test::SourceFolder(), tool, folder.Path(), baked));
    }

    const test::TemporaryFolder folder;
    // Built from folder, so it must be declared after it.
    const std::string baked = folder.Path() + "/baked.flac";
};

// Four beats at 120 last 2 seconds and four at 60 last 4, which makes the 6 expected below.
TEST_F(Baking, LoopIsAsLongAsItsBarsAndRingsOverTheSeam) {
    // Two seconds at 120 and four at 60. Nothing is played at the start, so what sounds there comes from the end.
    const auto [exitCode, output] = Bake("bake-music", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz4|[Q:1/4=60]z3[CEG]|\n");
    ASSERT_EQ(exitCode, 0) << output;
    // A change of tempo comes one MIDI tick late.
    EXPECT_NEAR(std::stod(test::RunInShell("soxi -D " + baked).output), 6, 0.002);
    // The stat effect of sox reports on the error stream, hence the redirection into awk.
    const std::string peak = "sox " + baked + " -n trim 0 0.05 stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'";
    EXPECT_GT(std::stod(test::RunInShell(peak).output), 0.005);
}

TEST_F(Baking, BrokenSourceFailsByNameAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"bake-music", "X:1\nK:C\nC?[|\n"},
        {"bake-sound", "synth 0.1 sine 440 wobble\n"},
        {"bake-picture", R"(<svg xmlns="http://www.w3.org/2000/svg"><use href="_gone.svg#star"/></svg>)"},
    };
    for (const auto& [tool, source] : cases) {
        const auto [exitCode, output] = Bake(tool, source);
        EXPECT_NE(exitCode, 0) << tool;
        EXPECT_THAT(output, testing::HasSubstr(folder.Path() + "/source"));
        // The fixture never creates this file, so its presence would mean that the tool left it.
        EXPECT_FALSE(std::filesystem::exists(baked)) << tool;
    }
}

}  // namespace
