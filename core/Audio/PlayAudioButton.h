#pragma once

#include "core/Audio/AudioController.h"

/// Plays a clip at each click of the button on its object.
class PlayAudioButton final : public engine::Behaviour {
public:
    AudioController::Clip audioToPlay;

    static void Describe(engine::Type<PlayAudioButton>& type);

    /// Done once at the start. Whoever clears the button's handlers does it again.
    void RegisterListener();

private:
    void OnStart() override { RegisterListener(); }
    void OnClick() const;

    AudioController::SoundType _audioType = AudioController::SoundType::SoundEffect2D;
    float _volume = 1;
};
