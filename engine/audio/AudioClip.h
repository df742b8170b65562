#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

/// A sound in memory: 16 bits a sample, the channels in turn.
struct HeldSound {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};

/// A baked sound or piece of music. A short one is decoded whole while it loads, beside the main thread, so that
/// playing it decodes nothing; a longer one is decoded bit by bit as it plays.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".flac";
    /// Sounds up to this long are held in memory.
    static constexpr float kLongestHeld = 4;

    static std::shared_ptr<AudioClip> FromFile(const AssetFile& file);

    const std::string& File() const { return _file; }
    /// In seconds. Throws when the file holds no sound.
    float Length() const;
    /// The whole sound, once it has been decoded; null for a long one, while it is decoded or when it is damaged.
    std::shared_ptr<const HeldSound> Held() const;

private:
    std::string _file;
    mutable std::optional<float> _length;
    mutable std::shared_future<std::shared_ptr<const HeldSound>> _held;
};

}  // namespace engine
