#pragma once

#include "core/Audio/AudioController.h"

/// Plays one of two clips at each click of its button, as the store has chosen by the player's coins.
class CardPurchaseAudioButton final : public engine::Behaviour {
public:
    AudioController::Clip enoughCoinsAudio;
    AudioController::Clip insufficientCoinsAudio;

    static void Describe(engine::Type<CardPurchaseAudioButton>& type);

    void SetEnoughCoinsAudio() { audioToPlay = enoughCoinsAudio; }
    void SetInsufficientCoinsAudio() { audioToPlay = insufficientCoinsAudio; }

private:
    void OnStart() override;
    void OnClick() const;

    AudioController::SoundType _audioType = AudioController::SoundType::SoundEffect2D;
    float _volume = 1;
    AudioController::Clip audioToPlay;
};
