/*
 * Opens a sound file to learn its length and, for a short one, starts decoding it on another
 * thread. Held polls for the result without waiting, so a caller must be ready to stream from the
 * file instead.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/data/Source.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const AssetFile& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->_file = file.file;
    // A damaged file is reported when it is first played.
    std::optional<SoundFile> sound;
    try {
        sound.emplace(file.file);
    } catch (const DataError&) {
        // Leaves _length empty and _held invalid, so Length opens the file again and throws there.
        return clip;
    }
    clip->_length = sound->Seconds();
    if (*clip->_length > kLongestHeld) return clip;

    // The task owns the open file. The last owner of its future waits for it to finish, so
    // destroying the clip early can block.
    clip->_held = std::async(std::launch::async, [sound = std::move(*sound)]() mutable {
                      auto held = std::make_shared<HeldSound>();
                      held->channels = sound.Channels();
                      held->rate = sound.Rate();
                      held->samples.resize(static_cast<std::size_t>(sound.Frames()) * sound.Channels());
                      // Cuts the buffer down to what was really decoded, which may be less than
                      // the header promises.
                      held->samples.resize(sound.Read(std::span(held->samples)));
                      return std::shared_ptr<const HeldSound>(std::move(held));
                  }).share();
    return clip;
}

float AudioClip::Length() const {
    if (!_length) _length = SoundFile(_file).Seconds();
    return *_length;
}

std::shared_ptr<const HeldSound> AudioClip::Held() const {
    // A future that was never set must not be waited on, hence the check of valid first.
    if (!_held.valid() || _held.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return _held.get();
}

}  // namespace engine
