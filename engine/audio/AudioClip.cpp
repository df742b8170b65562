#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const AssetFile& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->_file = file.file;
    return clip;
}

float AudioClip::Length() const {
    if (!_length) _length = SoundFile(_file).Seconds();
    return *_length;
}

}  // namespace engine
