#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

/// Plays one exclusive sound at a time. Once idle it is used again.
class PlayAndRemove final : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;

    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }
    std::shared_ptr<engine::AudioClip> AudioClip() const { return audioSource ? audioSource->Clip() : nullptr; }

    /// Unless it loops, the sound stops after `duration` seconds of real time; 0 stands for the clip's length.
    void Play(const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume, float duration, float pitch,
              float panStereo, std::shared_ptr<engine::AudioMixerGroup> group);
    void Stop();

private:
    engine::Routine StopAfter(float seconds);

    engine::RoutineHandle _timer;
};
