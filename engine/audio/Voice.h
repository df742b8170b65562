#pragma once

#include <AL/al.h>

#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One playing of a clip on the open device. Private to the engine.
class Voice {
public:
    explicit Voice(const AudioClip& clip);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Tune(float gain, float pitch, float pan) const;
    /// Queues a little more of the sound and keeps it going. Answers false once all of it has been heard.
    bool Feed(bool loop);
    /// Until the next `Feed`.
    void Pause() const;

private:
    struct Stream;

    int Query(ALenum property) const;
    void DropBuffers(int count) const;
    /// Answers false when nothing more is ready.
    bool QueueNext(bool loop);
    void Queue(std::span<const std::int16_t> samples, int channels, int rate) const;

    std::shared_ptr<const HeldSound> _held;
    std::size_t _heldAt = 0;
    std::shared_ptr<Stream> _stream;
    ALuint _source = 0;
};

}  // namespace engine
