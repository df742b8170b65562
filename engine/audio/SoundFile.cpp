/*
 * Wraps a libsndfile handle that is closed with its owner and read from front to back.
 */
#include "engine/audio/SoundFile.h"

#include <cstdio>

#include "engine/data/Source.h"

namespace engine {

// _info is declared before _file, so it is zeroed before sf_open fills it in.
SoundFile::SoundFile(const std::string& file) : _file(sf_open(file.c_str(), SFM_READ, &_info), &sf_close) {
    if (!_file || _info.frames <= 0 || _info.channels > 2) throw DataError(file + ": is no mono or stereo sound");
}

std::size_t SoundFile::Read(std::span<std::int16_t> samples) {
    // Counts single samples, not frames; 0 means the end.
    return static_cast<std::size_t>(
        sf_read_short(_file.get(), samples.data(), static_cast<sf_count_t>(samples.size())));
}

void SoundFile::Rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

}  // namespace engine
