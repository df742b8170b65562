/*
 * Tests the playtest driver in two ways. The fixture writes a scene into a temporary folder,
 * starts a driver on it inside the test process and feeds it scripts; the buttons record their
 * clicks, which are compared with what the script should have hit. The later tests start the
 * finished program through a shell and look only at its exit code and output. Start has to come
 * before Play, which uses the driver without checking that it exists.
 */
#include "tests/playtest/driver/Driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/FrameLoop.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "tests/app/EngineAlone.h"
#include "tests/app/Shell.h"
#include "tests/playtest/driver/Script.h"

namespace playtest {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Positions count from the middle of the screen, with y upwards. Lid comes after Peeking and the
// buried objects and so lies over them. It is 300 wide and Peeking 400, which leaves 50 free at
// either end. Away begins beyond the left edge, and two objects are named Ok so that a path is
// needed to tell them apart.
constexpr const char* kScene = R"(<Scene><Object name="UI"><Canvas/><GraphicRaycaster/>
  <Object name="Left"><Object name="Ok" position="-800 400" size="100"><Image/><Button/></Object></Object>
  <Object name="Right"><Object name="Ok" position="800 400" size="100"><Image/><Button/></Object></Object>
  <Object name="Peeking" size="400 100"><Image/><Button/></Object>
  <Object name="Buried" size="100"><Image/><Button/></Object>
  <Object name="BuriedCard" size="100"><Image/><BoxCollider2D size="100"/></Object>
  <Object name="Lid" size="300"><Image/></Object>
  <Object name="Card" position="-400 0" size="100"><Image raycastTarget="false"/><BoxCollider2D size="100"/></Object>
  <Object name="Locked" position="400 0" size="100"><Image/><Button interactable="false"/></Object>
  <Object name="Clear area" position="400 200" size="100"><Image alpha="0"/><Button/></Object>
  <Object name="Faded" position="400 -200" size="100"><CanvasGroup alpha="0"/><Image/><Button/></Object>
  <Object name="Off" active="false" position="0 400" size="100"><Image/><Button/></Object>
  <Object name="Away" position="-1500 -400" size="100"><Image/><Button/></Object>
  <Object name="Note" position="0 -300" size="60 30"><Label text="Far too &quot;long&quot;"/></Object>
</Object></Scene>)";

class Playtest : public testing::Test, public Tracked {
protected:
    void Start() {
        folder.Write("scenes/Buttons.xml", kScene);
        driver.emplace(Options{.data = folder.Path(), .assets = folder.Path()}, test::EngineAlone("Buttons"));
        // Inactive buttons are included, so that a wrong press on Off would be recorded too.
        for (const Ref<Button>& button : Scenes::FindAll<Button>(Include::Inactive)) {
            button->onClick.Add(this, [this, button] { clicks.push_back(button->Owner().Path()); });
        }
    }

    /// What the script printed, or why it failed.
    std::string Play(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        try {
            RunScript(*driver, input, output);
        } catch (const Failure& failure) {
            // The reason replaces whatever was printed before the failure, so an empty result
            // means that the script ran through and printed nothing.
            return failure.what();
        }
        return output.str();
    }

    const test::TemporaryFolder folder;
    std::vector<std::string> clicks;
    std::optional<Driver> driver;
};

TEST_F(Playtest, TapsWhereTheObjectIsReallyHit) {
    Start();
    EXPECT_EQ(
        Play("tap Right/Ok\n\ntap Peeking # Only its ends stick out.\nhold \"Clear area\" 1\ntap Locked\ntap Card"),
        "");
    // Locked and Card accept the tap without a failure but add no click: one button is not
    // interactable, the other object has none. Clear area counts although its image has alpha 0.
    EXPECT_THAT(clicks, ElementsAre("UI/Right/Ok", "UI/Peeking", "UI/Clear area"));
}

TEST_F(Playtest, WaitsForAnObjectThatIsSlidingIn) {
    Start();
    // The slide starts out of view at x -1500, so the script has to wait before it can tap.
    Tween::MoveAnchored(*Scenes::Find("Away"), {800, -400}, 0.5f);
    EXPECT_EQ(Play("until Away\ntap Away"), "");
    EXPECT_THAT(clicks, ElementsAre("UI/Away"));
}

TEST_F(Playtest, SaysWhyACommandFailsAndGoesNoFurther) {
    Start();
    const std::pair<std::string, std::string> cases[] = {
        {"tap Buried", "Buried is covered by UI/Lid"}, {"drag BuriedCard Ok", "BuriedCard is covered by UI/Lid"},
        {"tap Faded", "Faded does not show"},          {"tap Off", "Off does not show"},
        {"drag Card Away", "Away does not show"},      {"tap Note", "the pointer passes through Note"},
        {"tap ght/Ok", "there is no object ght/Ok"},   {"until Faded", "waited in vain for Faded"},
        {"wait -1", "\"-1\" is not a number"},         {"hold Ok", "expected hold NAME SECONDS"},
        {"focus maybe", "expected on or off"},         {"jump", "no such command"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT(Play("# First line\n" + command + "\ntap Ok"),
                    testing::AllOf(HasSubstr("line 2"), HasSubstr(reason)));
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Playtest, DumpsWhatThePlayerSees) {
    Start();
    const std::string dump = Play("dump");
    // A rect holds the left and bottom edges, then width and height. On a screen of 1920 by 1080,
    // Left/Ok at -800, 400 starts at 960 - 800 - 50 = 110 and 540 + 400 - 50 = 890. Buried is
    // listed although Lid covers it, but as not pressable. Card is pressable through its collider,
    // without a button.
    for (const char* line : {
             R"({"path":"UI/Left/Ok","rect":[110,890,100,100],"text":"","pressable":true,"overflows":false})",
             R"({"path":"UI/Card","rect":[510,490,100,100],"text":"","pressable":true,)",
             R"({"path":"UI/Buried","rect":[910,490,100,100],"text":"","pressable":false,)",
             R"({"path":"UI/Locked","rect":[1310,490,100,100],"text":"","pressable":false,)",
             R"("text":"Far too \"long\"","pressable":false,"overflows":true})",
         }) {
        EXPECT_THAT(dump, HasSubstr(line));
    }
    for (const char* unseen : {"Faded", "Off", "Away"}) EXPECT_THAT(dump, testing::Not(HasSubstr(unseen)));
}

TEST_F(Playtest, MonkeyPressesWhatIsInReachAndChangesFocus) {
    Start();
    std::vector<bool> focus;
    FrameLoop::FocusChanged.Add(this, [&](bool hasFocus) { focus.push_back(hasFocus); });
    Play("monkey 200");
    // The monkey may press a button many times, so the list needs only to contain each of these.
    EXPECT_THAT(clicks, testing::IsSupersetOf({"UI/Left/Ok", "UI/Right/Ok", "UI/Peeking", "UI/Clear area"}));
    // Stops the test here if focus was never lost, because back() on an empty vector is undefined.
    ASSERT_THAT(focus, testing::Contains(false));
    // However often the monkey takes the focus away, it must have given it back by the end.
    EXPECT_TRUE(focus.back());
}

TEST_F(Playtest, KillKeepsOnlyWhatWasCommitted) {
    // EXPECT_EXIT runs this in a child process, so the driver starts and dies there while the test
    // itself lives on to read the folder.
    const auto playAndDie = [this] {
        Start();
        Settings::SetInt("coins", 1);
        Play("wait 0.1");
        // No frame runs between this write and the kill, unlike the first write, which has the
        // wait to be committed in.
        Settings::SetInt("coins", 2);
        Play("kill\njump");
    };
    EXPECT_EXIT(playAndDie(), testing::ExitedWithCode(0), "");
    Settings::Open(folder.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 1);
}

/// Runs the program itself on the showcase, with no graphics driver to be found.
test::Outcome RunProgram(const std::string& options, const std::string& script) {
    // The script becomes the format of printf inside single quotes, so it must hold neither a
    // percent sign nor a single quote. The options come last, so that a second --scene can
    // override Showcase and a bare --seed really lacks its value.
    return test::RunInShell(fmt::format(
        "printf '{}' | __EGL_VENDOR_LIBRARY_FILENAMES=/dev/null {} --assets '{}/tests/assets' --scene Showcase {}",
        script, test::Program("playtest"), test::SourceFolder(), options));
}

TEST(PlaytestProgram, ReplaysASeedExactlyAndNeedsNoGraphicsUntilAShot) {
    const std::string script = "monkey 20\ndump\nmonkey 20\ndump";
    const test::Outcome first = RunProgram("--seed 5", script);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    // The dump after each monkey run exposes a difference in either half, and seed 6 proves that
    // the seed matters at all.
    EXPECT_EQ(RunProgram("--seed 5", script).output, first.output);
    EXPECT_NE(RunProgram("--seed 6", script).output, first.output);
}

TEST(PlaytestProgram, ExitsWithOneWhenAnythingGoesWrong) {
    // The first script opens a popup that then covers its next target. The second asks for a
    // picture with no graphics driver available. The others fail on the scene or the arguments, so
    // their scripts are empty.
    const struct {
        const char *options, *script, *reason;
    } cases[] = {
        {"", "tap Open\ntap Latin", "covered by Screen/Popup"},
        {"", "shot never.png", "line 1"},
        {"--scene Nowhere", "", "Nowhere"},
        {"--size 0x720", "", "usage"},
        {"--seed", "", "usage"},
    };
    for (const auto& [options, script, reason] : cases) {
        const auto [exitCode, output] = RunProgram(options, script);
        EXPECT_EQ(exitCode, 1) << reason;
        EXPECT_THAT(output, HasSubstr(reason));
    }
}

}  // namespace
}  // namespace playtest
