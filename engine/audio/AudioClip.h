#pragma once

#include <optional>
#include <string>

#include "engine/data/Asset.h"

namespace engine {

/// A baked sound or piece of music. It is decoded bit by bit as it plays.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".flac";
    static std::shared_ptr<AudioClip> FromFile(const AssetFile& file);

    const std::string& File() const { return _file; }
    /// In seconds. Throws when the file holds no sound.
    float Length() const;

private:
    std::string _file;
    mutable std::optional<float> _length;
};

}  // namespace engine
