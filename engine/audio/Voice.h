#pragma once

#include <AL/al.h>

#include <string>

#include "engine/audio/SoundFile.h"

namespace engine {

/// One playing of a clip on the open device. Private to the engine.
class Voice {
public:
    explicit Voice(const std::string& file);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Tune(float gain, float pitch, float pan) const;
    /// Decodes a little further ahead and keeps the sound going. Answers false once all of it has been heard.
    bool Feed(bool loop);
    /// Until the next `Feed`.
    void Pause() const;

private:
    int Query(ALenum property) const;
    void DropBuffers(int count) const;
    bool QueueNext(bool loop);

    SoundFile _file;
    ALuint _source = 0;
};

}  // namespace engine
