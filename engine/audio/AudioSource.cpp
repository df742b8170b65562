/*
 * Runs playback on two tracks: _state and _secondsLeft follow the frame's clock, while an optional
 * Voice makes the sound. Play sets up both, and AdvanceAll counts the time down and feeds the
 * voices of the enabled sources.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

Roster<AudioSource>& Sources() {
    return Immortal<Roster<AudioSource>>();
}

}  // namespace

AudioSource::AudioSource() = default;
// Defined here because destroying the voice needs the complete Voice type.
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    Sources().Add(*this);
}

void AudioSource::OnDisable() {
    Sources().Remove(*this);
    // Sources outside the roster thus hold no voice, which StopAll relies on when the device
    // closes.
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // After a pause the time left and the voice are kept; otherwise a new voice replaces any old
    // one and starts over.
    if (_state != State::Paused) {
        _secondsLeft = _clip->Length();
        _voice = AudioDevice::IsOpen() ? std::make_unique<Voice>(*_clip) : nullptr;
    }
    _state = State::Playing;
    FeedVoice();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    if (_voice) _voice->Pause();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice.reset();
}

void AudioSource::Advance() {
    // Feeding would set a paused voice playing again.
    if (_state == State::Paused) return;
    if (IsPlaying() && !loop) {
        // Pitch shortens the playing time: 2 seconds at pitch 2 last 1.
        _secondsLeft -= Time::RealDelta() * pitch;
        // The voice rings out by itself: the device runs a little behind the frame's clock.
        if (_secondsLeft <= 0) _state = State::Stopped;
    }
    FeedVoice();
}

void AudioSource::FeedVoice() {
    if (!_voice) return;
    _voice->Tune(volume * (group ? group->Gain() : 1), pitch, pan);
    // False means the voice has played out, which can be some frames after _state became Stopped.
    if (!_voice->Feed(loop)) _voice.reset();
}

void AudioSource::AdvanceAll() {
    Sources().ForEach([](AudioSource& source) { source.Advance(); });
}

void AudioSource::StopAll() {
    Sources().ForEach([](AudioSource& source) { source.Stop(); });
}

}  // namespace engine
