#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Small enough that decoding one takes a frame little time.
constexpr std::size_t kSamplesPerBuffer = 4096;
/// Over a second of sound, so that loading a scene does not interrupt the music.
constexpr int kBuffersAhead = 32;
/// A new voice gets this many at once; after that one a frame, which is more than a frame plays.
constexpr int kBuffersToStart = 2;

}  // namespace

Voice::Voice(const AudioClip& clip) : _held(clip.Held()) {
    if (!_held) _file.emplace(clip.File());
    alGenSources(1, &_source);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    alSourceStop(_source);
    DropBuffers(Query(AL_BUFFERS_QUEUED));
    alDeleteSources(1, &_source);
}

void Voice::Tune(float gain, float pitch, float pan) const {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    // A mono sound is placed on a circle around the listener; the two sides of a stereo one turn along it.
    const float angle = pan * std::numbers::pi_v<float> / 2;
    constexpr float kSpread = std::numbers::pi_v<float> / 6;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    const std::array sides{kSpread - angle, -kSpread - angle};
    alSourcefv(_source, AL_STEREO_ANGLES, sides.data());
}

bool Voice::Feed(bool loop) {
    // Read first: a source that runs dry after this is restarted by the next call, and so repeats nothing.
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    DropBuffers(Query(AL_BUFFERS_PROCESSED));
    const int queued = Query(AL_BUFFERS_QUEUED);
    const int wanted = std::min(kBuffersAhead - queued, std::max(1, kBuffersToStart - queued));
    for (int i = 0; i < wanted; ++i) {
        if (!QueueNext(loop)) break;
    }
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!isPlaying) alSourcePlay(_source);
    return true;
}

void Voice::Pause() const {
    alSourcePause(_source);
}

int Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::DropBuffers(int count) const {
    for (int i = 0; i < count; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

std::span<const std::int16_t> Voice::Next(std::span<std::int16_t> into) {
    if (!_held) return into.first(_file->Read(into));
    const std::span<const std::int16_t> all(_held->samples);
    const std::size_t count = std::min(into.size(), all.size() - _heldAt);
    _heldAt += count;
    return all.subspan(_heldAt - count, count);
}

bool Voice::QueueNext(bool loop) {
    // With every source of the device taken, the sound is dropped.
    if (_source == 0) return false;
    std::array<std::int16_t, kSamplesPerBuffer> samples;
    std::span<const std::int16_t> next = Next(samples);
    if (next.empty() && loop) {
        if (_held) _heldAt = 0;
        if (_file) _file->Rewind();
        next = Next(samples);
    }
    if (next.empty()) return false;

    const int channels = _held ? _held->channels : _file->Channels();
    const int rate = _held ? _held->rate : _file->Rate();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, next.data(),
                 static_cast<ALsizei>(next.size_bytes()), rate);
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

}  // namespace engine
