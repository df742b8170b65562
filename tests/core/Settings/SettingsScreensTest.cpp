/*
 * Drives the settings panel and the credits screen through small scenes written as XML. The panel
 * tests compare what its toggles and language switch show with what Settings stores, and the
 * credits test follows the scrolling text by its position.
 */
#include "core/Localize/TextLocalization.h"
#include "core/Settings/CreditsScreen.h"
#include "core/Settings/SettingsController.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using Localize::TextLocalization;

class SettingsScreensTest : public CoreTest {
protected:
    SettingsScreensTest() {
        // The panel starts inactive so that a test can store its choices before the first opening
        // reads them.
        LoadScene(R"(<Object name="Panel" active="false">
            <SettingsController tglMusic="Music" tglSound="Sound" buttonTapAudio="sounds/test-blip"/>
            <Object name="Music"><Toggle isOn="true"/></Object><Object name="Sound"><Toggle/></Object></Object>)");
    }

    static SettingsController& Panel() { return Find("Panel").Require<SettingsController>(); }
};

TEST_F(SettingsScreensTest, OpeningShowsTheStoredChoicesAndOnlyATapChangesThem) {
    Settings::SetString("musicsettings", "mute");
    for (int opening = 0; opening < 2; ++opening) {
        Find("Panel").SetActive(false);
        EXPECT_FALSE(SettingsController::IsOpen);
        Find("Panel").SetActive(true);
    }
    Input::PressKey(Key::Escape);
    Step(2);
    EXPECT_TRUE(SettingsController::IsOpen);
    // The scene has this toggle on, so off proves that the stored "mute" was applied. Nothing is
    // stored for sound, which counts as on.
    EXPECT_FALSE(Panel().tglMusic->IsOn());
    EXPECT_TRUE(Panel().tglSound->IsOn());
    // Opening sets the toggles too, but that must not pass for a tap and make its sound.
    EXPECT_FALSE(Scenes::Find("ExclusiveSound"));

    Panel().tglSound->SetIsOn(false);
    Panel().tglMusic->SetIsOn(true);
    EXPECT_EQ(Settings::GetString("soundsettings"), "mute");
    EXPECT_EQ(Settings::GetString("musicsettings"), "unmute");
    EXPECT_TRUE(Scenes::Find("ExclusiveSound"));
}

TEST_F(SettingsScreensTest, TheLanguageWrapsBothWaysAndIsStored) {
    TextLocalization::Load("key,en,pt-BR,es");
    // The order is en, pt-BR, es. Only the sign of dir counts: 5 from en gives pt-BR, one step on,
    // where five steps would end at es. From an unlisted language, forward leads to the first,
    // back to the last, and 0 leaves none.
    struct {
        const char* from;
        int dir;
        const char* to;
    } const cases[] = {{"none", 0, ""}, {"es", 1, "en"},   {"en", -1, "es"},  {"en", 5, "pt-BR"},
                       {"es", 0, "es"}, {"none", 1, "en"}, {"none", -1, "es"}};
    for (const auto& [from, dir, to] : cases) {
        TextLocalization::SelectLanguage(from);
        Panel().SwitchLanguage(dir);
        EXPECT_EQ(TextLocalization::CurrentLanguage(), to) << from << dir;
        EXPECT_EQ(Settings::GetString("Language"), to);
    }
}

TEST_F(SettingsScreensTest, TheCreditsOpenOnceScrollToTheirEndAndClose) {
    WriteAsset("scenes/Credits.xml", R"(<Scene><Object name="Credits">
        <Canvas/><CreditsScreen content="Text" canvas="." delay="0.5" speed="10"/>
        <Object name="Text" anchor="0.5 1" pivot="0.5 1" size="800 2000"/></Object></Scene>)");
    for (int tap = 0; tap < 4; ++tap, Step()) Panel().OnCreditsClicked();
    ASSERT_EQ(Scenes::Count(), 2);
    auto& credits = Find("Credits").Require<CreditsScreen>();
    const Object& text = Find("Text");
    Wait(0.4f);
    EXPECT_EQ(text.WorldPosition().y, 0);
    Wait(5);
    // The text rests at 2000 - 1080 - 200 = 720. The speed of 10 is no rate per second, as 5
    // seconds would then yield just 50; the tolerance leaves room for one step of 10.
    EXPECT_NEAR(text.position.y, 2000 - 1080 - 200, 10.1);

    credits.CheckMovement({0, 0});
    EXPECT_GT(text.WorldPosition().y, 0);
    credits.repeat = true;
    Step(10);
    // With repeat set the text runs on past its end: ten steps of 10 from 720 pass 800. The next
    // CheckMovement then puts it back at the start, which it did not do without repeat.
    EXPECT_GT(text.position.y, 800);
    credits.CheckMovement({0, 0});
    EXPECT_EQ(text.WorldPosition().y, 0);

    credits.Close();
    Step();
    EXPECT_EQ(Scenes::Count(), 1);
    // Closing must lift the guard that kept the four taps from opening the screen more than once.
    Panel().OnCreditsClicked();
    Step(2);
    EXPECT_EQ(Scenes::Count(), 2);
}

}  // namespace
