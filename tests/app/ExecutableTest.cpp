/*
 * Runs the built game as a separate process through a shell and judges it by its exit code, its
 * output, its log and the store it leaves behind. Each test gets a temporary folder as
 * XDG_DATA_HOME, which is where the game's settings.db belongs. Tests that need a window create a
 * VirtualDisplay first, because its constructor sets the DISPLAY that the shell and the game
 * inherit. The shell scripts end in a `wait` or a `kill`, and that command's status becomes the
 * exit code under test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/data/Assets.h"
#include "engine/platform/Device.h"
#include "engine/store/Settings.h"
#include "tests/app/Shell.h"
#include "tests/support/Folders.h"

namespace {

using testing::HasSubstr;

class Executable : public testing::Test {
protected:
    // The given text lands in front of the assignments of `env`, so an option such as `-u DISPLAY`
    // works there as well as an assignment such as `DISPLAY=:4093`.
    std::string Game(const std::string& environment = "") const {
        return fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} ALSOFT_DRIVERS=null XDG_DATA_HOME='{}' {}",
                           environment, home.Path(), test::Program("trickdeck"));
    }

    // RunInShell merges standard error into the output, so counting newlines shows that the
    // refusal is the one line printed on either stream.
    void ExpectRefusal(const std::string& environment, const std::string& reason) const {
        const auto [exitCode, output] = test::RunInShell(Game(environment));
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    const test::TemporaryFolder home;
    // Has to stay below `home`, since members are initialized in order and this one reads its
    // path.
    const std::string store = home.Path() + "/trickdeck/settings.db";
};

TEST_F(Executable, SaysInOneLineThatThereIsNoDisplay) {
    ExpectRefusal("-u DISPLAY", "no display");
    ExpectRefusal("DISPLAY=:4093", "no display");
}

TEST_F(Executable, SaysInOneLineThatThereIsNoGl) {
    // The X server goes without GLX and the EGL loader gets an empty vendor file, so neither way
    // leads to a context.
    const test::VirtualDisplay display("-extension GLX");
    ExpectRefusal("__EGL_VENDOR_LIBRARY_FILENAMES=/dev/null", "OpenGL ES 3.0");
}

TEST_F(Executable, LeavesAStoreInUseToTheFirstCopy) {
    // The test process plays the first copy and has the store open while the game starts. Writing
    // and flushing afterwards shows that the refused game did not take it away.
    engine::Settings::Open(home.Path() + "/trickdeck");
    // There is no display either, yet the expected reason names the store, so the game must look
    // at the store first.
    ExpectRefusal("-u DISPLAY", store);
    engine::Settings::SetInt("coins", 5);
    engine::Settings::Flush();
    EXPECT_TRUE(engine::Settings::IsWritable());
}

TEST_F(Executable, LeavesAnUnreadableStoreAsItIs) {
    const std::string damaged(5000, 'x');
    home.Write("trickdeck/settings.db", damaged);
    ExpectRefusal("-u DISPLAY", store);
    EXPECT_EQ(engine::ReadFile(store), damaged);
}

TEST_F(Executable, ExplainsAnUnusableStoreInAWindowWhenNobodyReadsTheLog) {
    const std::string damaged(5000, 'x');
    const std::string log = home.Path() + "/log";
    home.Write("trickdeck/settings.db", damaged);
    const test::VirtualDisplay display;
    // The shell ends with `wait $!` and so returns the game's own exit code. A 1 means that the
    // game ended by itself after the signal, as a process killed by SIGTERM would give 128 + 15 =
    // 143.
    const auto [exitCode, output] = test::RunInShell(fmt::format(
        "{} 2>'{}' & timeout 120 xdotool search --sync --name '^Trickdeck$' && kill $! && echo shown; wait $!", Game(),
        log));
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(output, HasSubstr("shown"));
    EXPECT_THAT(engine::ReadFile(log), testing::MatchesRegex("error: [^\n]*settings.db[^\n]*\n"));
    EXPECT_EQ(engine::ReadFile(store), damaged);
}

TEST_F(Executable, SaysWhatBrokeAndWhereInAMessageBoxWhenNobodyReadsTheLog) {
    // The game as shipped, but for one scene that names a type nobody has.
    namespace fs = std::filesystem;
    const test::TemporaryFolder shipped;
    fs::copy(test::SourceFolder() + "/assets", shipped.Path() + "/assets", fs::copy_options::recursive);
    const std::string scene = shipped.Path() + "/assets/scenes/Startup.xml";
    std::string text = engine::ReadFile(scene);
    // `<Scene>` has 7 characters. If the scene did not contain it, `find` would return npos and
    // `replace` would throw, so the test cannot go on with an unbroken scene.
    text.replace(text.find("<Scene>"), 7, "<Scene>\n<Object name=\"Broken\"><NoSuchPart/></Object>");
    shipped.Write("assets/scenes/Startup.xml", text);
    fs::create_directory(shipped.Path() + "/bin");
    fs::copy(engine::Device::ExecutableFolder() + "/trickdeck", shipped.Path() + "/bin/trickdeck");
    fs::create_directory_symlink(engine::Device::ExecutableFolder() + "/baked", shipped.Path() + "/bin/baked");

    // The game goes in a process group of its own, since the box may be shown by a process of its own.
    const std::string log = home.Path() + "/log";
    const test::VirtualDisplay display;
    // Polls up to 600 times with pauses of 0.2 s, about two minutes, and stops early if the game
    // is gone. `break 2` leaves both loops once a window titled Trickdeck has the dialog type.
    // `setsid` makes the game's process id its group's id too, so `kill -9 -$game` also ends a
    // helper that shows the box. The exit code is that of this last `kill`.
    const auto [exitCode, output] = test::RunInShell(fmt::format(
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null XDG_DATA_HOME='{}' setsid '{}/bin/trickdeck' "
        "2>'{}' >/dev/null & game=$!; for i in $(seq 600); do kill -0 $game || break; "
        "for w in $(xwininfo -root -tree | sed -n 's/^ *\\(0x[0-9a-f]*\\) \"Trickdeck\": .*/\\1/p'); do "
        "xprop -id $w _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo shown && break 2; done; sleep 0.2; "
        "done; "
        "kill -9 -$game",
        home.Path(), shipped.Path(), log));
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, HasSubstr("shown"));
    EXPECT_THAT(engine::ReadFile(log), testing::MatchesRegex("error: [^\n]*Startup.xml[^\n]*NoSuchPart[^\n]*\n"));
}

TEST_F(Executable, StartsFromAnyFolderAndQuitsInGoodOrderWhenAskedTo) {
    const test::VirtualDisplay display;
    // Semicolons rather than `&&` send the signal even if no window appears within 120 s, so
    // `wait` does not hang on a game that nobody asked to quit.
    const auto [exitCode, output] = test::RunInShell(
        "cd /; " + Game() + " & timeout 120 xdotool search --sync --name '^Trickdeck$'; kill $!; wait $!");
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("error: ")));
}

}  // namespace
