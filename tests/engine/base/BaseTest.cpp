/*
 * Tests events, ids, curves and angle conversions by themselves, with no scene or window. The
 * event tests let handlers write letters into one shared string, so a single comparison shows
 * which of them ran, in what order and with which argument. Several handlers change or destroy the
 * event while it is being raised.
 */
#include "engine/base/Curve.h"
#include "engine/base/Guid.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// A writes the event's argument and B takes none, yet both can be added to an Event<int>.
struct Listener : Tracked {
    explicit Listener(std::string& log) : heard(log) {}
    void A(int number) { heard += "a" + std::to_string(number); }
    void B() { heard += "b"; }
    std::string& heard;
};

TEST(Event, RemovesTheLastEqualHandlerAndRaisesOverTheListAsItWas) {
    std::string heard;
    Listener listener(heard);
    Listener other(heard);
    Event<int> event;
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    // B of another listener was never added, so this must remove nothing: the owner counts as well
    // as the method.
    event.Remove(&other, &Listener::B);
    // Takes the later of the two A handlers and leaves A, B. Removing the earlier one would give
    // "ba1".
    event.Remove(&listener, &Listener::A);
    event.Raise(1);
    EXPECT_EQ(heard, "a1b");

    Event<int> changing;
    changing.Add(&other, [&] {
        // The raise under way still reaches A, which writes "a2", although the list is already
        // cleared. The B added here has to wait for the next raise, where it is the only handler
        // left.
        changing.RemoveAll();
        changing.Add(&listener, &Listener::B);
    });
    changing.Add(&listener, &Listener::A);
    changing.Raise(2);
    changing.Raise(3);
    EXPECT_EQ(heard, "a1ba2b");
}

TEST(Event, SubscriptionsUndoOneAttachmentOfEachHandlerAtATime) {
    std::string heard;
    Listener listener(heard);
    Event<int> event;
    Event<> other;
    Subscriptions subscriptions;
    subscriptions.Add(event, &listener, &Listener::A);
    subscriptions.Add(other, &listener, &Listener::B);
    subscriptions.Add(event, &listener, &Listener::B);
    subscriptions.Add(event, &listener, &Listener::A);
    event.Add(&listener, &Listener::B);

    // The event holds A, B, A, B, the last B added directly. One A and one B go, though A was
    // subscribed twice, and A, B remain.
    subscriptions.RemoveOneOfEach();
    event.Raise(1);
    other.Raise();
    EXPECT_EQ(heard, "a1b");
    // Takes the remaining A and B, so the handler added directly is gone too. A further call finds
    // nothing and does no harm.
    subscriptions.RemoveOneOfEach();
    event.Raise(2);
    EXPECT_EQ(heard, "a1b");
    EXPECT_EQ(event.HandlerCount(), 0);
    subscriptions.RemoveOneOfEach();
    EXPECT_EQ(event.HandlerCount(), 0);
}

TEST(Event, SurvivesTheDestructionOfOwnersAndOfItselfDuringARaise) {
    std::string heard;
    Listener staying(heard);
    auto leaving = std::make_unique<Listener>(heard);
    auto event = std::make_unique<Event<int>>();
    Subscriptions subscriptions;
    // The first handler destroys both the owner of the second and the event itself. The raise must
    // then skip A, whose owner is gone, and still call B without touching the dead event.
    subscriptions.Add(*event, &staying, [&] {
        leaving.reset();
        event.reset();
    });
    event->Add(leaving.get(), &Listener::A);
    event->Add(&staying, &Listener::B);
    event->Raise(1);
    EXPECT_EQ(heard, "b");
}

TEST(Guid, ReadsEveryStandardFormAndNothingElse) {
    const std::string canonical = "6f1c0b52-8a4e-4d0b-9b57-2f3a61c7d910";
    // Hyphens, braces, parentheses with white space around them, bare capitals and the nested
    // hexadecimal form all come back as lower case with hyphens.
    for (const std::string& text :
         {canonical, "{" + canonical + "}", " (" + canonical + ")\n", std::string("6F1C0B528A4E4D0B9B572F3A61C7D910"),
          std::string("{0x6f1c0b52,0x8a4e,0x4d0b,{0x9b,0x57,0x2f,0x3a,0x61,0xc7,0xd9,0x10}}")}) {
        EXPECT_EQ(Guid::Parse(text).ToString(), canonical);
    }
    // Refused are empty text, a digit too many, brackets that do not match, a letter beyond f, and
    // a sign in place of a digit, which a plain number reader might let through.
    for (const std::string& text : {std::string(), canonical + "0", "{" + canonical + ")", "g" + canonical.substr(1),
                                    "-" + canonical.substr(1)}) {
        EXPECT_FALSE(Guid::TryParse(text)) << text;
    }
    EXPECT_NE(Guid::New(), Guid::New());
}

TEST(Curve, PassesSmoothlyThroughItsKeysAndHoldsOrLoopsBeyondThem) {
    // A key is a time, a value and optionally a slope. The middle key gives none and gets a level
    // one, so the curve follows 4t(1 - t), which is 0.75 at t = 0.25.
    const Curve arch = Curve::Parse("0 0 4, 0.5 1, 1 0 -4");
    EXPECT_FLOAT_EQ(arch.Evaluate(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(arch.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(arch.Evaluate(7), 0);
    // The loop is 2 long, so -0.5 becomes 1.5, and the straight line from 0 to 1 has reached 0.75
    // there.
    EXPECT_FLOAT_EQ(Curve::Parse("loop: 0 0, 2 1").Evaluate(-0.5f), 0.75f);
    EXPECT_THROW(Curve::Parse("1 0, 1 1"), std::invalid_argument);
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // The last case looks straight along an axis, where two of the angles turn about the same line
    // and could be shared out in many ways. The 20 must still come back as it was.
    for (const Vec3 angles : {Vec3(0, 0, 170), Vec3(0, -160, 0), Vec3(30, 100, -45), Vec3(90, 20, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.1f);
    }
    const Vec3 direction = glm::normalize(Vec3(1, 2, -3));
    EXPECT_LT(glm::distance(LookRotation(direction) * Vec3(0, 0, 1), direction), 0.001f);
}

}  // namespace
