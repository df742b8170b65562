/*
 * Shows the current character's card on creation and again at each ChangedCharacter event,
 * including those for a locked character. A null character leaves the last card in place.
 */
#include "game/UI/Characters/UIOwnCard.h"

#include "core/Events/GameEvents.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/UI/Cards/CardDisplay.h"

void UIOwnCard::Describe(engine::Type<UIOwnCard>& type) {
    type.Field("_cardDisplay", &UIOwnCard::_cardDisplay).Required();
}

void UIOwnCard::OnCreate() {
    Show(GlobalSelection::PlayerCharacter());
    GameEvents::ChangedCharacter.Add(this, &UIOwnCard::Show);
}

void UIOwnCard::Show(const std::shared_ptr<PlayableCharacter>& character) {
    if (character) _cardDisplay->DisplayCard(character->actorCard);
}
