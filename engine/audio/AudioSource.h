#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class Voice;

/// Plays one clip at a time, in real time, and only when told to. It stops when it is disabled.
/// Changes to its fields are heard from the end of the frame.
class AudioSource final : public Component {
public:
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    std::shared_ptr<AudioMixerGroup> group;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Goes on after a pause, else starts from the beginning. Does nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    /// By the frame's clock, so the answer is the same with and without a sound device.
    bool IsPlaying() const { return _state == State::Playing; }

private:
    friend class AudioDevice;
    friend class FrameLoop;
    enum class State { Stopped, Playing, Paused };

    static void AdvanceAll();
    static void StopAll();

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void FeedVoice();

    std::shared_ptr<AudioClip> _clip;
    std::unique_ptr<Voice> _voice;
    State _state = State::Stopped;
    float _secondsLeft = 0;
};

}  // namespace engine
