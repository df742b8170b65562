#pragma once

#include <vector>

#include "core/Audio/AudioController.h"

/// Plays a clip on a shared channel, or as music, when a scene event calls it or when it is enabled.
class PlayAudioByEvent : public engine::Behaviour {
public:
    AudioController::Group customGroup;

    static void Describe(engine::Type<PlayAudioByEvent>& type);

    virtual void PlayAudio();

protected:
    void OnEnable() override;

    AudioController::Clip _audio;
    bool _playAtOnEnable = false;
    AudioController::SoundType _soundType = AudioController::SoundType::Music;
    float _audioVolume = 1;
};

/// Plays its clip as an effect and, before that has rung out, a second one. It outlives its scene.
class PlayAudioByEventOverride final : public PlayAudioByEvent {
public:
    static void Describe(engine::Type<PlayAudioByEventOverride>& type);

    void PlayAudio() override;

private:
    void OnStart() override { Owner().KeepAcrossLoads(); }
    void NextAudio();

    AudioController::Clip _nextAudio;
    float _secondaryAudioVolume = 1;
};

/// Plays one of its clips, chosen at random, as an effect.
class PlayAudioByEventRandom final : public PlayAudioByEvent {
public:
    static void Describe(engine::Type<PlayAudioByEventRandom>& type);

    void PlayAudio() override;

private:
    std::vector<AudioController::Clip> _audioList;
};
