/*
 * Holds pictures with premultiplied colours and the bottom row first, and converts at the border
 * to PNG files, which store straight colours from the top row down. `Read` multiplies by alpha and
 * `Write` divides by it again, while a negative stride turns the rows over both ways. Because the
 * pixels are premultiplied, `Halved` can average channels directly: a transparent pixel adds no
 * colour of its own.
 */
#include "engine/graphics/Bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::uint8_t Multiply(int channel, int alpha) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 is about 1.5 and gives 511 / 255 = 2, where
    // plain division would give 1.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t Divide(int channel, int alpha) {
    // With alpha 0 there is no colour to recover. The limit matters for a channel above its alpha:
    // 200 at alpha 100 comes to 510, which would not fit a byte.
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

std::uint8_t Mean(int a, int b, int c, int d) {
    // Adding 2 rounds halves up: 0, 0, 1 and 1 give 4 / 4 = 1.
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

int BottomUpStride(Pixels size) {
    // libpng takes a negative stride to mean that the buffer starts with the bottom row. A picture
    // 4 pixels wide gives -16.
    return -size.x * static_cast<int>(sizeof(Rgba));
}

/// A PNG file, open for reading.
class PngReader {
public:
    explicit PngReader(const std::string& file) : _file(file) {
        Check(png_image_begin_read_from_file(&_png, file.c_str()));
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&_png); }

    Bitmap::Header Header() const { return {{_png.width, _png.height}, (_png.format & PNG_FORMAT_FLAG_ALPHA) == 0}; }

    void ReadInto(Bitmap& bitmap) {
        // Makes libpng deliver four channels whatever the file has. It overwrites the format that
        // `Header` looks at, so `Header` has to be asked before this.
        _png.format = PNG_FORMAT_RGBA;
        Check(png_image_finish_read(&_png, nullptr, bitmap.Data(), BottomUpStride(bitmap.Size()), nullptr));
    }

private:
    void Check(int succeeded) const {
        if (!succeeded) throw std::runtime_error(fmt::format("{}: cannot read the picture ({})", _file, _png.message));
    }

    std::string _file;
    png_image _png{.version = PNG_IMAGE_VERSION};
};

}  // namespace

Rgba Rgba::From(Color color) {
    const Vec4 straight = glm::clamp(color.AsVec4(), 0.0f, 1.0f);
    // The conversion to bytes truncates, so the added half rounds to the nearest: full red at
    // alpha 0.5 is 127.5 and becomes 128.
    const glm::vec<4, std::uint8_t> bytes(Vec4(Vec3(straight) * straight.w, straight.w) * 255.0f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

Color Rgba::ToColor() const {
    // Avoids a division by zero; the colour under alpha 0 is not kept anyway.
    if (a == 0) return Color::Clear();
    const Vec3 straight = Vec3(r, g, b) / static_cast<float>(a);
    return {straight.x, straight.y, straight.z, static_cast<float>(a) / 255};
}

Bitmap::Bitmap(Pixels size, Rgba fill) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Bitmap::Header Bitmap::ReadHeader(const std::string& pngFile) {
    return PngReader(pngFile).Header();
}

Bitmap Bitmap::Read(const std::string& pngFile) {
    PngReader reader(pngFile);
    Bitmap bitmap(reader.Header().size);
    reader.ReadInto(bitmap);
    for (Rgba& p : bitmap._pixels) {
        // Opaque pixels are the same in both forms and are skipped.
        if (p.a != 255) p = {Multiply(p.r, p.a), Multiply(p.g, p.a), Multiply(p.b, p.a), p.a};
    }
    return bitmap;
}

void Bitmap::Write(const std::string& pngFile) const {
    std::vector<Rgba> straight = _pixels;
    for (Rgba& p : straight) p = {Divide(p.r, p.a), Divide(p.g, p.a), Divide(p.b, p.a), p.a};
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_size.x),
                  .height = static_cast<png_uint_32>(_size.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, pngFile.c_str(), 0, straight.data(), BottomUpStride(_size), nullptr)) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture", pngFile));
    }
}

std::optional<Rgba> Bitmap::SoleColor(Pixels from, Pixels to) const {
    // The parts of the rectangle outside the picture are ignored. If nothing is left, there is no
    // colour to report.
    from = glm::max(from, 0);
    to = glm::min(to, _size);
    if (from.x >= to.x || from.y >= to.y) return std::nullopt;
    const Rgba first = At(from.x, from.y);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (At(x, y) != first) return std::nullopt;
        }
    }
    return first;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(_size / 2, 1));
    // The step to the neighbouring sample is 0 along a side of one pixel, so a 1x4 picture reads
    // its only column twice instead of reading past it. With an odd side, such as 5, the last
    // column or row is left out.
    const Pixels next = glm::min(_size - 1, 1);
    for (int y = 0; y < half._size.y; ++y) {
        for (int x = 0; x < half._size.x; ++x) {
            const Rgba a = At(2 * x, 2 * y), b = At(2 * x + next.x, 2 * y);
            const Rgba c = At(2 * x, 2 * y + next.y), d = At(2 * x + next.x, 2 * y + next.y);
            half.At(x, y) = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                             Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

Bitmap Bitmap::Extended(Pixels offset, Pixels size) const {
    Bitmap extended(size);
    for (int y = 0; y < size.y; ++y) {
        // For an offset of 4 and a height of 10, rows 0 to 4 all repeat row 0, and rows from 13 up
        // repeat row 9. Columns work the same way.
        const int row = std::clamp(y - offset.y, 0, _size.y - 1);
        for (int x = 0; x < size.x; ++x) extended.At(x, y) = At(std::clamp(x - offset.x, 0, _size.x - 1), row);
    }
    return extended;
}

}  // namespace engine
