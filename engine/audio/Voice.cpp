#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <mutex>
#include <numbers>
#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/tasks/Threads.h"

namespace engine {
namespace {

/// Small enough that queueing one takes a frame little time.
constexpr std::size_t kSamplesPerBuffer = 4096;
/// Over a second of sound, so that loading a scene does not interrupt the music.
constexpr int kBuffersAhead = 32;
/// A new voice gets this many at once; after that one a frame, which is more than a frame plays.
constexpr int kBuffersToStart = 2;
/// Decoded and waiting to be queued.
constexpr std::size_t kStreamedAhead = 2;

using Chunk = std::vector<std::int16_t>;

}  // namespace

/// A long sound is decoded on the worker, a buffer at a time, a little ahead of the voice.
struct Voice::Stream {
    explicit Stream(const std::string& file) : file(file) {}

    /// Answers an empty chunk at the end.
    Chunk Decode(bool loop) {
        Chunk chunk(kSamplesPerBuffer);
        std::size_t count = file.Read(chunk);
        if (count == 0 && loop) {
            file.Rewind();
            count = file.Read(chunk);
        }
        chunk.resize(count);
        return chunk;
    }

    void DecodeAhead(const std::shared_ptr<Stream>& self, bool loop) {
        {
            const std::lock_guard lock(mutex);
            if (isDecoding || isAtEnd || decoded.size() >= kStreamedAhead) return;
            isDecoding = true;
        }
        Worker::Post([self, loop] {
            Chunk chunk = self->Decode(loop);
            const std::lock_guard lock(self->mutex);
            self->isDecoding = false;
            if (chunk.empty())
                self->isAtEnd = true;
            else
                self->decoded.push_back(std::move(chunk));
        });
    }

    /// The worker's alone, but for the first chunk, which is read before any job is posted.
    SoundFile file;
    std::mutex mutex;
    std::deque<Chunk> decoded;
    bool isDecoding = false;
    bool isAtEnd = false;
};

Voice::Voice(const AudioClip& clip) : _held(clip.Held()) {
    if (!_held) _stream = std::make_shared<Stream>(clip.File());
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
    if (_stream) _stream->DecodeAhead(_stream, loop);

    if (Query(AL_BUFFERS_QUEUED) == 0) {
        if (!_stream) return false;
        const std::lock_guard lock(_stream->mutex);
        return _stream->isDecoding || !_stream->decoded.empty();
    }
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
    if (_held) {
        const std::span<const std::int16_t> all(_held->samples);
        if (_heldAt == all.size() && loop) _heldAt = 0;
        const std::size_t count = std::min(kSamplesPerBuffer, all.size() - _heldAt);
        if (count == 0) return false;
        Queue(all.subspan(_heldAt, count), _held->channels, _held->rate);
        _heldAt += count;
        return true;
    }

    Chunk chunk;
    {
        const std::lock_guard lock(_stream->mutex);
        const bool isStarting =
            !_stream->isDecoding && !_stream->isAtEnd && _stream->decoded.empty() && Query(AL_BUFFERS_QUEUED) == 0;
        if (!isStarting) {
            if (_stream->decoded.empty()) return false;
            chunk = std::move(_stream->decoded.front());
            _stream->decoded.pop_front();
        }
    }
    // The first buffer of a voice is read at once.
    if (chunk.empty()) chunk = _stream->Decode(loop);
    if (chunk.empty()) return false;
    Queue(chunk, _stream->file.Channels(), _stream->file.Rate());
    return true;
}

void Voice::Queue(std::span<const std::int16_t> samples, int channels, int rate) const {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace engine
