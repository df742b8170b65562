/*
 * Checks that toggles in one group exclude each other, by taps, by code and while membership
 * changes. SetUp makes every toggle write its change to the diary together with AllOn() at that
 * moment, so an entry shows both the order of the reports and the state a listener sees. Noted()
 * empties the diary, which lets a test check one stage at a time.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using test::Tap;

class ToggleTest : public UiTest {
protected:
    /// Each change is noted as the toggle, its new value, and all that are on at that moment.
    void SetUp() override {
        Show(R"(<Object name="Group"><ToggleGroup/><RowLayout/>
                  <Object name="A" size="100"><Image/><Toggle whenOn="Tick"/><Object name="Tick"/></Object>
                  <Object name="B" size="100"><Image/><Toggle/></Object>
                </Object>
                <Object name="C" size="100" position="0 300"><Image/><Toggle group="#Group"/></Object>)");
        for (const std::string name : {"A", "B", "C"}) {
            On<Toggle>(name).onValueChanged.Add(
                this, [this, name](bool isOn) { _diary.push_back(name + (isOn ? " on: " : " off: ") + AllOn()); });
        }
    }

    static std::string AllOn() {
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += On<Toggle>(name).IsOn() ? name : "";
        return names;
    }
};

TEST_F(ToggleTest, TheOldOneReportsOffWhileTheNewOneIsAlreadyOn) {
    EXPECT_EQ(AllOn(), "");
    EXPECT_FALSE(Find("Tick").IsActive());
    Tap(Find("A"));
    EXPECT_TRUE(Find("Tick").IsActive());
    Tap(Find("B"));
    On<Toggle>("C").SetIsOn(true);
    // Taking "A off: B" apart: A reports off, and B is already on although its own report comes
    // next.
    EXPECT_EQ(Noted(), (Diary{"A on: A", "A off: B", "B on: B", "B off: C", "C on: C"}));
    EXPECT_FALSE(Find("Tick").IsActive());
}

TEST_F(ToggleTest, TheLastOneOnGoesOffOnlyWhereThatIsAllowed) {
    Tap(Find("A"));
    Tap(Find("A"));
    On<Toggle>("A").SetIsOn(true);
    On<Toggle>("A").SetIsOn(false);
    // The second tap and the call with false are both refused, and setting a toggle that is on
    // reports nothing.
    EXPECT_EQ(Noted(), (Diary{"A on: A"}));

    On<ToggleGroup>("Group").allowSwitchOff = true;
    Tap(Find("A"));
    EXPECT_EQ(Noted(), (Diary{"A off: "}));
}

TEST_F(ToggleTest, OnlyOneIsOnWhateverHappensToTheMembers) {
    Tap(Find("A"));
    Find("Group").SetActive(false);
    // A goes off although the group is inactive.
    On<Toggle>("B").SetIsOn(true);
    EXPECT_EQ(AllOn(), "B");

    Toggle& outsider = On<Toggle>("C");
    outsider.SetGroup(nullptr);
    outsider.SetIsOn(true);
    EXPECT_EQ(AllOn(), "BC");
    // C is on when it joins, so the newcomer stays on and B gives way.
    outsider.SetGroup(&On<ToggleGroup>("Group"));
    EXPECT_EQ(AllOn(), "C");

    Noted();
    outsider.onValueChanged.Add(this, [] { On<Toggle>("A").SetIsOn(true); });
    // C goes off for B, and its listener turns A on in the midst of that switch. A must win, and
    // no late report from B may follow.
    On<Toggle>("B").SetIsOn(true);
    EXPECT_EQ(AllOn(), "A");
    EXPECT_EQ(Noted().back(), "A on: A");
}

}  // namespace
}  // namespace engine
