/*
 * Checks that choosing a character through GlobalSelection raises its events while the old choice
 * is still stored, and that here only the player's side raises ChangedCharacter.
 */
#include "match/Characters/GlobalSelection.h"

#include "match/Characters/PlayableCharacter.h"
#include "tests/match/MatchTest.h"

namespace {

using Character = std::shared_ptr<PlayableCharacter>;
using Selection = test::MatchTest;

TEST_F(Selection, ACharacterIsAnnouncedBeforeItIsStored) {
    const Character first = Author<PlayableCharacter>(R"(<PlayableCharacter _id="first"/>)");
    const Character second = Author<PlayableCharacter>(R"(<PlayableCharacter _id="second"/>)");
    GlobalSelection::SetPlayerCharacter(first);

    std::vector<std::string> heard;
    GameEvents::CharacterSelected.Add(this, [&](const Character& character, PlayerType side) {
        heard.push_back(engine::EnumName(side) + " " + character->ID());
    });
    // Reading the selection inside the handler gives first, although second is being set.
    GameEvents::ChangedCharacter.Add(this, [&] { heard.push_back("was " + GlobalSelection::PlayerCharacter()->ID()); });
    GlobalSelection::SetPlayerCharacter(second);
    GlobalSelection::SetRivalCharacter(first);

    EXPECT_THAT(heard, testing::ElementsAre("Player second", "was first", "Rival first"));
    EXPECT_EQ(GlobalSelection::PlayerCharacter(), second);
    // A character authored without an _id still gets one that parses as a Guid.
    EXPECT_TRUE(engine::Guid::TryParse(Author<PlayableCharacter>("<PlayableCharacter/>")->ID()));
}

}  // namespace
