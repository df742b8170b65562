/*
 * Plays the older character carousel: its slide from one character to the next, the choice of a
 * rival and the purchase of a locked character. Taps go through the driver, while calls on the
 * carousel itself serve cases that must fit into one frame. Unlocking costs 100 coins here, and
 * the wallet answers later than the call.
 */
#include "game/_OLD_Scripts/Characters/CharacterSelector.h"

#include "match/Actor/Spawning/ActorData.h"
#include "tests/game/_OLD_Scripts/OlderScreensTest.h"

namespace {

class CharacterSelectorTest : public test::OlderScreensTest {
protected:
    static CharacterSelector& Carousel() { return *CharacterSelector::Instance; }

    void Slide(const std::string& arrow) {
        // The second of waiting lets the slide finish, as a tap during a slide is ignored.
        game->Tap(arrow);
        game->Wait(1);
    }
};

TEST_F(CharacterSelectorTest, SlidesOneAtATimeAndPicksAnotherAsTheRival) {
    Open("OlderCarousel");
    EXPECT_FALSE(CanPress("PreviousPerformer"));

    const auto first = Carousel().currentActor();
    // This tap has no wait behind it, so the one in the next line falls into the slide. Had both
    // counted, the player would be volt and not flint.
    game->Tap("NextPerformer");
    Slide("NextPerformer");
    EXPECT_EQ(Player(), "flint") << "the second tap came during the slide";
    EXPECT_FALSE(first->Instance->IsActive());
    EXPECT_LT(first->Instance->WorldPosition().x, -1);

    for (const char* next : {"volt", "mirage", "boulder", "tempo"}) {
        Slide("NextPerformer");
        EXPECT_EQ(Player(), next);
        // The rival is chosen anew as the player moves on, and must never be the same character.
        EXPECT_NE(GlobalSelection::RivalCharacter()->actorKey, next);
    }
    EXPECT_FALSE(CanPress("NextPerformer"));

    Slide("PreviousPerformer");
    const engine::Object& body = *Carousel().currentActor()->Instance;
    EXPECT_EQ(Player(), "boulder");
    EXPECT_TRUE(body.IsActive());
    EXPECT_NEAR(body.WorldPosition().x, 0, 0.001);
    EXPECT_NEAR((body.WorldRotation() * engine::Vec3(0, 0, 1)).z, -1, 0.001) << "it faces the camera";
}

TEST_F(CharacterSelectorTest, AloneThePlayerHasNoRival) {
    // The test loads the scene itself, because Open would let a second pass before the list is cut
    // to one character.
    engine::Scenes::Load("OlderCarousel");
    Carousel().playableCharacters.resize(1);
    game->Wait(1);

    EXPECT_EQ(GlobalSelection::RivalCharacter(), nullptr);
    EXPECT_FALSE(CanPress("NextPerformer"));
}

TEST_F(CharacterSelectorTest, APurchaseLastsForTheVisit) {
    SetCoins(150);
    Open("OlderCarousel");
    Slide("NextPerformer");
    EXPECT_FALSE(CanPress("PlayButton"));

    Slide("UnlockButton");
    // 150 coins less the price of 100 leave 50.
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(Shows("Padlock"));
    EXPECT_TRUE(CanPress("PlayButton") && CanPress("CollectionButton"));

    // Opening the scene again brings the padlock back, and the 50 coins left do not pay for a
    // second purchase, so the button is dead.
    Open("OlderCarousel");
    Slide("NextPerformer");
    EXPECT_TRUE(Shows("Padlock"));
    EXPECT_FALSE(CanPress("UnlockButton"));
}

TEST_F(CharacterSelectorTest, ADoubleTapChargesOnceAndUnlocksTheOneThatWasBought) {
    SetCoins(500);
    Open("OlderCarousel");
    Slide("NextPerformer");
    const auto bought = Carousel().currentActor();

    // Direct calls put both purchases and the move to the next character before the wallet's
    // answer. Taps would let frames pass between them.
    Carousel().PurchaseCaracter();
    Carousel().PurchaseCaracter();
    Carousel().SelectNextCharacter();
    ASSERT_FALSE(bought->Unlocked) << "the wallet should not have answered yet";
    game->Wait(1);

    // One charge makes 400 out of 500. The unlock has to go to the character that was current at
    // the purchase, not to the one shown when the answer comes.
    EXPECT_EQ(Coins(), 400);
    EXPECT_TRUE(bought->Unlocked);
    EXPECT_FALSE(Carousel().currentActor()->Unlocked);
    EXPECT_TRUE(Shows("Padlock"));
}

}  // namespace
