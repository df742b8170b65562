#pragma once

#include <AL/al.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"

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
    int Query(ALenum property) const;
    void DropBuffers(int count) const;
    bool QueueNext(bool loop);
    /// From the held sound or the file, the next samples into `into`; answers where they are and how many.
    std::span<const std::int16_t> Next(std::span<std::int16_t> into);

    std::shared_ptr<const HeldSound> _held;
    std::size_t _heldAt = 0;
    std::optional<SoundFile> _file;
    ALuint _source = 0;
};

}  // namespace engine
