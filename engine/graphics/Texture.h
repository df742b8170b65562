#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Pixels on the graphics device, sampled bilinearly and clamped at the edges. It needs no device until it is bound.
/// Row 0 is at v = 0. What was never written is undefined.
class Texture {
public:
    /// The value is the number of bytes a pixel. Coverage samples as white of that opacity.
    enum class Format { Coverage = 1, Rgba = 4 };

    /// `levels` above 1 adds that many halvings, for pictures drawn smaller than they are.
    explicit Texture(Pixels size, Format format = Format::Rgba, int levels = 1);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Pixels Size() const { return _size; }

    /// Copies tightly packed rows, which reach the device at the next `Bind`.
    void Write(Pixels origin, Pixels size, const void* rows, int level = 0);
    /// Writes the picture and its halvings to every level.
    void Write(Pixels origin, const Bitmap& picture);

    void Bind(int unit = 0);

private:
    friend class RenderTarget;

    struct Upload {
        Pixels origin, size;
        int level;
        std::vector<std::uint8_t> bytes;
    };

    void Create();

    Pixels _size;
    Format _format;
    int _levels;
    unsigned _name = 0;
    std::vector<Upload> _uploads;
};

}  // namespace engine
