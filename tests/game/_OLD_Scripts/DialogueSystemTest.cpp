/*
 * Feeds exchanges to the older dialogue system and watches its speech bubble. An exchange is a
 * list of messages with a speaker each. One that arrives while another plays waits its turn, and
 * one without messages completes at once. Tests count the completion callbacks and read the label
 * as frames pass, so they see what a player would, in the same order.
 */
#include "game/_OLD_Scripts/Dialogue/DialogueSystem.h"

#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "game/_OLD_Scripts/Dialogue/Dialogue.h"
#include "tests/game/_OLD_Scripts/OlderScreensTest.h"

namespace {

using testing::ElementsAre;

class DialogueSystemTest : public test::OlderScreensTest {
protected:
    void SetUp() override {
        OlderScreensTest::SetUp();
        Open("OlderDialogue");
    }

    static DialogueSystem& System() { return *DialogueSystem::Instance; }
    // The bubble is the parent of the label's object. It carries the position, the scale and the
    // active state that the tests check.
    static engine::Object& Bubble() { return *System().MessageUI->Owner().Parent(); }

    void Say(std::vector<Dialogue::Message> messages) {
        const auto dialogue = std::make_shared<Dialogue>();
        dialogue->messages = std::move(messages);
        // The callback counts into the fixture, so several exchanges in a row add up.
        System().StartDialogue(dialogue, [this] { ++completions; });
    }
    /// Each text that the bubble shows until that many exchanges have completed.
    std::vector<std::string> TextsUntil(int count) {
        std::vector<std::string> texts;
        game->Until(
            [&] {
                const std::string& text = System().MessageUI->Text();
                // A text is noted only when it differs from the last one, so the many frames that
                // show the same text give one entry.
                if (texts.empty() || texts.back() != text) texts.push_back(text);
                return completions == count;
            },
            "the last word");
        return texts;
    }

    int completions = 0;
};

TEST_F(DialogueSystemTest, TypesWholeCharactersAndOneExchangeAtATime) {
    // The last letter takes two bytes in UTF-8. Typing byte by byte would show a broken text
    // between "Ol" and "Olé". The empty message still has its turn and shows as an empty text.
    Say({{"Olé", PlayerType::Player, 0.2f}, {"", PlayerType::Rival, 0.2f}});
    // This comes while the first exchange is playing, and must neither cut it off nor mix with it.
    Say({{"Hi", PlayerType::Rival, 0.2f}});
    EXPECT_TRUE(System().isPlayingDialogue());

    EXPECT_THAT(TextsUntil(2), ElementsAre("O", "Ol", "Olé", "", "H", "Hi"));
    EXPECT_FALSE(System().isPlayingDialogue() || Bubble().IsActive());
}

TEST_F(DialogueSystemTest, TheBubblePopsInOverEachNewSpeakerAndItsTextIsNeverMirrored) {
    Say({{"a", PlayerType::Player, 1},
         {"b", PlayerType::Rival, 1},
         {"c", PlayerType::Rival, 1},
         {"d", PlayerType::Player, 1}});

    // The columns are the text, whether the bubble is still below half its height when that text
    // appears, and whether it belongs on the left. b and d follow a different speaker and start
    // small, while c keeps the speaker of b.
    const std::tuple<const char*, bool, bool> lines[] = {
        {"a", false, true}, {"b", true, false}, {"c", false, false}, {"d", true, true}};
    for (const auto& [line, pops, isOnTheLeft] : lines) {
        const std::string text = line;
        game->Until([&] { return System().MessageUI->Text() == text; }, text);
        EXPECT_EQ(Bubble().scale.y < 0.5f, pops) << text;
        // This is long enough for the bubble to grow and settle, and short enough that the same
        // line still shows.
        game->Wait(0.9f);
        EXPECT_EQ(Bubble().WorldPosition().x < engine::Screen::Bounds().Center().x, isOnTheLeft) << text;
        EXPECT_FLOAT_EQ(Bubble().scale.x, isOnTheLeft ? -1 : 1) << text;
        // On the left the bubble is mirrored by a scale of -1, so the label has to be mirrored
        // back: -1 times -1 gives 1.
        EXPECT_FLOAT_EQ(System().MessageUI->Owner().WorldScale().x, 1) << text;
    }
}

TEST_F(DialogueSystemTest, ARoundsExchangeIsFoundByItsMomentAndAMissingOneCompletesAtOnce) {
    using enum DialogueMoments;
    const auto count = [this] { ++completions; };
    for (const int turn : {0, 2, 6}) System().TryRunDialogue(turn, TurnStart, count);
    System().TryRunDialogue(1, static_cast<DialogueMoments>(3), count);
    Say({});
    // Three turns without an exchange, one moment without one and an empty exchange make 3 + 1 + 1
    // completions, and no frame has passed since the first.
    EXPECT_EQ(completions, 5);
    EXPECT_FALSE(Bubble().IsActive());

    // Turns count from 1 and the list from 0, so turn 1 finds its exchange in entry 0.
    System().TryRunDialogue(1, RivalResolutionStart, count);
    EXPECT_EQ(TextsUntil(6).back(), System().dialoguesPerTurn[0].rivalResolutionStartDialogue->messages[0].content);
}

TEST_F(DialogueSystemTest, SwitchedOffItClosesTheBubbleAndForgetsTheSpeakers) {
    game->Until("TalkButton");
    game->Tap("TalkButton");
    EXPECT_TRUE(Bubble().IsActive());

    // Switching the object off in the middle of an exchange has to stop it and close the bubble.
    System().Owner().SetActive(false);
    System().Owner().SetActive(true);
    Say({{"Anyone?", PlayerType::Player, 1}});
    // With the speakers forgotten, nobody can say the line, so the exchange completes at once and
    // the bubble stays closed.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(System().isPlayingDialogue() || Bubble().IsActive());
}

}  // namespace
