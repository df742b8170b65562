#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::size_t kSamplesPerBuffer = 8192;
/// Over a second of sound, so that loading a scene does not interrupt the music.
constexpr int kBuffersAhead = 16;
constexpr int kBuffersPerFeed = 2;

}  // namespace

Voice::Voice(const std::string& file) : _file(file) {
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
    for (int i = 0; i < kBuffersPerFeed && Query(AL_BUFFERS_QUEUED) < kBuffersAhead; ++i) {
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

bool Voice::QueueNext(bool loop) {
    // With every source of the device taken, the sound is dropped.
    if (_source == 0) return false;
    std::array<float, kSamplesPerBuffer> samples;
    std::size_t count = _file.Read(samples);
    if (count == 0 && loop) {
        _file.Rewind();
        count = _file.Read(samples);
    }
    if (count == 0) return false;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, _file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), _file.Rate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

}  // namespace engine
