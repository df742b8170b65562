/*
 * Plays the currently chosen clip when the button is clicked. The two setters copy a clip into
 * `audioToPlay`, and `OnClick` reads it at the click, so a new choice counts from the next click
 * on.
 */
#include "core/Audio/CardPurchaseAudioButton.h"

#include "engine/ui/controls/Button.h"

void CardPurchaseAudioButton::Describe(engine::Type<CardPurchaseAudioButton>& type) {
    type.Field("enoughCoinsAudio", &CardPurchaseAudioButton::enoughCoinsAudio);
    type.Field("insufficientCoinsAudio", &CardPurchaseAudioButton::insufficientCoinsAudio);
    type.Field("_audioType", &CardPurchaseAudioButton::_audioType);
    type.Field("_volume", &CardPurchaseAudioButton::_volume).Min(0).Max(1);
}

void CardPurchaseAudioButton::OnStart() {
    // Gives a click something to play before the first choice is made.
    SetEnoughCoinsAudio();
    Owner().Require<engine::Button>().onClick.Add(this, &CardPurchaseAudioButton::OnClick);
}

void CardPurchaseAudioButton::OnClick() const {
    AudioController::Instance().Play(audioToPlay, _audioType, _volume);
}
