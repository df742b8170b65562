#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// An open mono or stereo sound file. Private to the engine.
class SoundFile {
public:
    /// Throws `DataError` when the file holds no such sound.
    explicit SoundFile(const std::string& file);

    int Channels() const { return _info.channels; }
    int Rate() const { return _info.samplerate; }
    std::int64_t Frames() const { return _info.frames; }
    float Seconds() const { return static_cast<float>(_info.frames) / static_cast<float>(_info.samplerate); }

    /// Fills `samples` with what comes next, the channels in turn, and answers how many there were.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
};

}  // namespace engine
