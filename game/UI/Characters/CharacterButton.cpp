/*
 * Keeps the picture, the lock and the toggle of one character together. The screen controller
 * fills the button in after creating it; from then on the button hears of purchases by itself and
 * takes its own lock off.
 */
#include "game/UI/Characters/CharacterButton.h"

#include "core/Events/GameEvents.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Image.h"
#include "match/Characters/PlayableCharacter.h"

void CharacterButton::Describe(engine::Type<CharacterButton>& type) {
    type.Field("_characterImg", &CharacterButton::_characterImg).Required();
    type.Field("_locked", &CharacterButton::_locked).Required();
    type.Field("_toggle", &CharacterButton::_toggle).Required();
}

void CharacterButton::OnEnable() {
    Listen(GameEvents::BuyCharacter, &CharacterButton::UpdateStatus);
}

engine::Toggle& CharacterButton::CharacterToggle() const {
    return *_toggle;
}

void CharacterButton::SetStatus(bool isUnlocked) {
    _locked->SetActive(!isUnlocked);
}

void CharacterButton::UpdateStatus(const std::string& characterID) {
    // The event carries just an ID and reaches the buttons of other characters too. A button that
    // has no character yet ignores it.
    if (_character && _character->ID() == characterID) SetStatus(true);
}

void CharacterButton::SetToggleGroup(engine::ToggleGroup* group) {
    _toggle->SetGroup(group);
}

void CharacterButton::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    _characterImg->sprite = std::move(sprite);
}
