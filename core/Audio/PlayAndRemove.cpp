/*
 * Plays a sound on its own source and, unless it loops, starts a timer that stops it. Before the
 * first `Play` there is no source, and `Stop` does nothing.
 */
#include "core/Audio/PlayAndRemove.h"

void PlayAndRemove::Play(const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume, float duration,
                         float pitch, float panStereo, std::shared_ptr<engine::AudioMixerGroup> group) {
    // The last sound may have ended early, and its timer would cut this one short.
    _timer.Stop();
    if (!audioSource) audioSource = Owner().Add<engine::AudioSource>();
    audioSource->SetClip(clip);
    audioSource->loop = loop;
    audioSource->volume = volume;
    audioSource->pitch = pitch;
    audioSource->pan = panStereo;
    audioSource->group = std::move(group);
    audioSource->Play();
    // A 3 second clip with duration 0 is stopped after 3 seconds, with duration 1 after 1. The
    // clip must not be null here; `AudioController::Play` turns null away earlier.
    if (!loop) _timer = Run(StopAfter(duration == 0 ? clip->Length() : duration));
}

void PlayAndRemove::Stop() {
    if (audioSource) audioSource->Stop();
}

engine::Routine PlayAndRemove::StopAfter(float seconds) {
    co_await engine::RealSeconds(seconds);
    Stop();
}
