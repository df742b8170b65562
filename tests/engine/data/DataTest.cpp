/*
 * Loads scenes, templates and assets written as XML in the tests and checks the objects that come
 * out, or the error. A few small types declare their fields, limits and callable methods in
 * Describe, and the fixture registers them before anything is loaded. The Gadget component has a
 * field of each kind under test, so most tests read their results from it. The last test feeds in
 * broken data and checks the place and the reason named in the message.
 */
#include "engine/base/Curve.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Data uses these names exactly as spelled here, and the error for an unknown one lists them.
enum class Mood { Calm, Wild_Eyed };

struct Power : Asset {
    int amount = 0;
    // Left out of Describe on purpose: a clone copies described fields only, so this one starts at
    // 0 again.
    int timesUsed = 0;
    std::shared_ptr<Power> next;

    static void Describe(Type<Power>& type) {
        // A negative amount is refused while loading, with "below the least" in the message.
        type.Field("amount", &Power::amount).Min(0);
        type.Field("next", &Power::next);
    }
    // Runs after the fields are read. What it throws reaches the caller as a DataError that names
    // the file and line, as the case with amount 13 shows.
    void OnLoaded() override {
        if (amount == 13) throw std::invalid_argument("unlucky");
    }
};

// Adds no fields, so it is filled through those of Power. It shows that a field of type Power can
// hold a derived type and that a clone keeps it.
struct GreatPower : Power {};

struct Slot {
    Ref<Object> place;
    Color tint;

    static void Describe(Type<Slot>& type) {
        // An Item without a place is an error, whereas tint may be missing and then keeps its
        // default.
        type.Field("place", &Slot::place).Required();
        type.Field("tint", &Slot::tint);
    }
};

struct Gadget : Behaviour {
    Mood mood = Mood::Calm;
    int level = 0;
    std::vector<int> steps;
    std::vector<Slot> slots;
    Curve curve;
    Ref<Gadget> partner;
    std::shared_ptr<Power> power;
    Event<int> fired;

    void SetLevel(int value) { level = value; }

    static void Describe(Type<Gadget>& type) {
        type.Field("mood", &Gadget::mood);
        type.Field("level", &Gadget::level);
        type.Field("steps", &Gadget::steps);
        type.Field("slots", &Gadget::slots);
        type.Field("curve", &Gadget::curve);
        type.Field("partner", &Gadget::partner);
        type.Field("power", &Gadget::power);
        type.Field("fired", &Gadget::fired);
        // Lets a Call in the data name this method as "Gadget.SetLevel".
        type.Operation("SetLevel", &Gadget::SetLevel);
    }
};

class DataTest : public test::EngineTest {
protected:
    DataTest() {
        // Data can name a type only once it is registered; otherwise loading fails with "unknown
        // type".
        RegisterType<Power>();
        RegisterType<GreatPower>();
        RegisterType<Gadget>();
    }
    static Gadget& GadgetAt(const std::string& path) { return Find(path).Require<Gadget>(); }
};

TEST_F(DataTest, ReadsEveryKindOfField) {
    // A reference with # finds an object by name, even one that is inactive and comes later in the
    // file. One without it is a path from the object that holds it: "Child" leads to A/Child, and
    // "../Far/B" goes up first.
    LoadScene(R"(
        <Object name="A">
          <Gadget mood="Wild_Eyed" steps="3 1 2" curve="0 0, 2 4" partner="#B">
            <slots><Item place="Child" tint="#FF000080"/><Item place="../Far/B"/></slots>
            <power><GreatPower amount="5"/></power>
          </Gadget>
          <Object name="Child"/>
        </Object>
        <Object name="Far"><Object name="B" active="false"><Gadget/></Object></Object>)");

    const Gadget& a = GadgetAt("A");
    EXPECT_EQ(a.mood, Mood::Wild_Eyed);
    EXPECT_THAT(a.steps, ElementsAre(3, 1, 2));
    EXPECT_FLOAT_EQ(a.curve.Evaluate(0.5f), 1);
    EXPECT_EQ(a.partner.Get(), &GadgetAt("B"));
    ASSERT_EQ(a.slots.size(), 2U);
    EXPECT_EQ(a.slots[0].place->Path(), "A/Child");
    // The last two digits of the colour are its alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(a.slots[0].tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(a.slots[1].place->Path(), "Far/B");
    // An asset written inside the scene has no file to be named after, so it takes the name of its
    // type.
    EXPECT_EQ(a.power->Name(), "GreatPower");
    EXPECT_EQ(a.power->amount, 5);
}

TEST_F(DataTest, TemplatesNestTakeOverridesAndKeepTheirOwnReferences) {
    // Three layers set the same Gadget: inner gives level 1 and steps 1 2, outer replaces the
    // steps, and the scene may replace the level. What a layer does not mention stays as the layer
    // below left it.
    WriteAsset("inner.xml", R"(<Object size="5 6"><Gadget level="1" steps="1 2" partner="#Core"/>
                                 <Object name="Core"><Gadget level="2" steps="9"/></Object></Object>)");
    WriteAsset("outer.xml", R"(<Object template="inner"><Gadget steps="7"/>
                                 <Override path="Core" active="false"><Gadget level="3"/></Override></Object>)");
    LoadScene(R"(<Object name="First" template="outer"/><Object template="outer"><Gadget level="4"/></Object>)");

    EXPECT_EQ(GadgetAt("First").level, 1);
    // A list given by an outer layer replaces the inner one; joining them would give 1 2 7.
    EXPECT_THAT(GadgetAt("First").steps, ElementsAre(7));
    // An object without a name of its own is called after its template.
    EXPECT_EQ(GadgetAt("outer").level, 4);
    EXPECT_EQ(Find("outer").size, Vec2(5, 6));
    // A component repeated in an outer layer changes the existing one and must not add a second.
    EXPECT_EQ(Find("outer").Components().size(), 1U);

    const Gadget& copy = Instantiate<Gadget>(Assets::Load<Template>("outer"), &Find("First"));
    // Several objects called Core exist by now. The #Core of the template must find the one inside
    // this copy, not another one in the scene.
    EXPECT_EQ(copy.partner->Owner().Path(), "First/outer/Core");
    EXPECT_EQ(copy.partner->level, 3);
    EXPECT_THAT(copy.partner->steps, ElementsAre(9));
    EXPECT_FALSE(copy.partner->Owner().IsActive());
}

TEST_F(DataTest, ASceneOverridesAndRefersToItsBaseButCannotBeItsOwn) {
    WriteAsset("scenes/Base.xml", R"(<Scene><Object name="A"><Gadget level="1" steps="4"/></Object></Scene>)");
    // The override changes the level of an object from the base and leaves its steps alone, and #A
    // reaches that object from this scene.
    WriteAsset("scenes/More.xml", R"(<Scene base="Base"><Override path="A"><Gadget level="2"/></Override>
                                       <Object name="B"><Gadget partner="#A"/></Object></Scene>)");
    WriteAsset("scenes/Loop.xml", R"(<Scene base="Loop"/>)");
    Scenes::Load("More");

    EXPECT_EQ(GadgetAt("B").partner->level, 2);
    EXPECT_THAT(GadgetAt("B").partner->steps, ElementsAre(4));
    // Following the base without noticing the circle would never end.
    EXPECT_THROW(Scenes::Check("Loop"), DataError);
}

TEST_F(DataTest, WiredCallsPassTheEventsArgumentOrAConstantAndOutliveRemoveAll) {
    // A Call without a target acts on the object that holds the event, and one without a value
    // passes on the argument of the event. A then gets the raised 4, and B the constant 9.
    LoadScene(R"(
        <Object name="A"><Gadget><fired>
          <Call operation="Gadget.SetLevel"/>
          <Call target="#B" operation="Gadget.SetLevel" value="9"/>
          <Call target="#B" operation="Object.SetActive" value="false"/>
        </fired></Gadget></Object>
        <Object name="B"><Gadget/></Object>)");
    GadgetAt("A").fired.Add(this, [] { ADD_FAILURE(); });
    // Clears only the handlers added by code. The one above reports a failure if it still runs,
    // while the calls wired in the data must stay.
    GadgetAt("A").fired.RemoveAll();
    GadgetAt("A").fired.Raise(4);

    EXPECT_EQ(GadgetAt("A").level, 4);
    EXPECT_EQ(GadgetAt("B").level, 9);
    EXPECT_FALSE(Find("B").IsActive());
}

TEST_F(DataTest, AssetsAreSharedMayNameThemselvesAndCloneOnlyTheirFields) {
    WriteAsset("powers/loop.xml", R"(<GreatPower amount="2" next="powers/loop"/>)");
    WriteAsset("resources.xml", R"(<Resources><Resource name="[The] Power" path="powers/loop"/></Resources>)");
    const auto power = Assets::Resource<Power>("[The] Power");
    // The asset refers to its own path, so it must be known before its fields are complete. The
    // reference then leads to the same object rather than to a second copy.
    EXPECT_EQ(power->next, power);
    // An unknown resource name gives null instead of throwing.
    EXPECT_EQ(Assets::Resource<Power>("Nothing"), nullptr);

    power->timesUsed = 3;
    const auto copy = Clone(*power);
    // The clone is made through a Power but keeps the derived type, and also the name of the file
    // it came from.
    EXPECT_EQ(copy->GetType().name, "GreatPower");
    EXPECT_EQ(copy->Name(), "loop");
    EXPECT_EQ(copy->amount, 2);
    EXPECT_EQ(copy->timesUsed, 0);
}

TEST_F(DataTest, BrokenDataNamesFileAndLineAndLeavesTheLoadedScene) {
    WriteAsset("self.xml", "<Object>\n<Object template='self'/></Object>");
    WriteAsset("bad-power.xml", "<Power\namount='1'>\n<next><Power amount='-1'/></next></Power>");
    std::string deep;
    // Nesting this deep could exhaust the stack of a reader that calls itself for each level, so
    // it must be refused with an ordinary error.
    for (int i = 0; i < 50000; ++i) deep += "<Object>";
    for (int i = 0; i < 50000; ++i) deep += "</Object>";

    const struct {
        std::string content;
        const char* where;
        const char* what;
    } cases[] = {
        {"<Gizmo/>", "Broken.xml:2", "unknown type Gizmo"},
        {"<Power/>", "Broken.xml:2", "Power is no Component"},
        {"<Gadget levle='1'/>", "Broken.xml:2", "levle"},
        {"<Gadget level='99999999999'/>", "Broken.xml:2", "not a whole number"},
        {"<Gadget mood='Sad'/>", "Broken.xml:2", "Calm Wild_Eyed"},
        {"<Gadget partner='Nobody'/>", "Broken.xml:2", "no object at \"Nobody\""},
        {"<Gadget partner='../../..'/>", "Broken.xml:2", "no object at"},
        {"<Gadget partner='X'/><Object name='X'/>", "Broken.xml:2", "has no Gadget"},
        {"<Gadget partner='#X'/><Object name='X'/><Object name='X'/>", "Broken.xml:2", "several"},
        {"<Gadget><slots>\n<Item/></slots></Gadget>", "Broken.xml:3", "place must be set"},
        {"<Gadget power='missing'/>", "Broken.xml:2", "missing.xml"},
        {"<Gadget power='bad-power'/>", "bad-power.xml:3", "below the least"},
        {"<Gadget><power><Power amount='13'/></power></Gadget>", "Broken.xml:2", "unlucky"},
        {"<Gadget><power><Powr/></power></Gadget>", "Broken.xml:2", "Powr"},
        {"<Gadget><fired><Call operation='Object.SetActive'/></fired></Gadget>", "Broken.xml:2", "needs a value"},
        {"<Override path='Nowhere'/>", "Broken.xml:2", "Nowhere"},
        {"<Object template='self'/>", "self.xml:2", "contains itself"},
        {"<Object position='1 nan'/>", "Broken.xml:2", "not a number"},
        {"<Object>", "Broken.xml:2", "mismatch"},
        {deep, "Broken.xml:2", "too deeply"},
    };
    LoadScene("<Object name='Kept'/>");
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { LoadScene("<Object>\n" + broken.content + "</Object>", "Broken"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(broken.where), HasSubstr(broken.what))));
    }
    // None of the failed loads may have replaced the scene that was there before them.
    EXPECT_NE(Scenes::Find("Kept"), nullptr);
}

}  // namespace
