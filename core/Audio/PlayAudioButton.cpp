/*
 * Passes its clip, type and volume to the sound service at each click. The other arguments keep
 * their defaults, so an effect gets an exclusive player, and quick clicks overlap instead of
 * cutting each other off.
 */
#include "core/Audio/PlayAudioButton.h"

#include "engine/ui/controls/Button.h"

void PlayAudioButton::Describe(engine::Type<PlayAudioButton>& type) {
    type.Field("audioToPlay", &PlayAudioButton::audioToPlay);
    type.Field("_audioType", &PlayAudioButton::_audioType);
    type.Field("_volume", &PlayAudioButton::_volume).Min(0).Max(1);
}

void PlayAudioButton::RegisterListener() {
    Owner().Require<engine::Button>().onClick.Add(this, &PlayAudioButton::OnClick);
}

void PlayAudioButton::OnClick() const {
    AudioController::Instance().Play(audioToPlay, _audioType, _volume);
}
