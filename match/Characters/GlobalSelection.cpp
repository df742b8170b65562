/*
 * Changing the player's character raises two events and the rival's one; the argument is moved
 * into its static field last, because the events still need it.
 */
#include "match/Characters/GlobalSelection.h"

#include "core/Events/GameEvents.h"

void GlobalSelection::SetPlayerCharacter(std::shared_ptr<PlayableCharacter> character) {
    GameEvents::CharacterSelected.Raise(character, PlayerType::Player);
    GameEvents::ChangedCharacter.Raise(character);
    _playerCharacter = std::move(character);
}

void GlobalSelection::SetRivalCharacter(std::shared_ptr<PlayableCharacter> character) {
    GameEvents::CharacterSelected.Raise(character, PlayerType::Rival);
    _rivalCharacter = std::move(character);
}
