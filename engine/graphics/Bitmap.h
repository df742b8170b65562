#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Pixels = glm::ivec2;

/// A colour as textures and vertices hold it: a byte a channel, already multiplied by its alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba From(Color color);
    Color ToColor() const;
    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, bottom row first.
class Bitmap {
public:
    struct Header {
        Pixels size;
        /// The file has no alpha channel.
        bool isOpaque;
    };

    Bitmap() = default;
    explicit Bitmap(Pixels size, Rgba fill = {});

    /// These three throw, naming the file, when it cannot be read or written.
    static Header ReadHeader(const std::string& pngFile);
    static Bitmap Read(const std::string& pngFile);
    void Write(const std::string& pngFile) const;

    Pixels Size() const { return _size; }
    Rgba* Data() { return _pixels.data(); }
    const Rgba* Data() const { return _pixels.data(); }
    Rgba& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    Rgba At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }

    /// The colour of every pixel from `from` up to but not including `to`, if they all have the same.
    std::optional<Rgba> SoleColor(Pixels from, Pixels to) const;
    /// Half the size, rounded down but at least 1; each pixel is the mean of four.
    Bitmap Halved() const;
    /// This picture at `offset` in one of `size`, its edge pixels repeated to fill the rest.
    Bitmap Extended(Pixels offset, Pixels size) const;

private:
    Pixels _size{0};
    std::vector<Rgba> _pixels;
};

}  // namespace engine
