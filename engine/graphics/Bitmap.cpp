#include "engine/graphics/Bitmap.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

std::uint8_t Multiply(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t Divide(int channel, int alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

std::uint8_t Mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

std::runtime_error Unreadable(const std::string& file) {
    return std::runtime_error(fmt::format("{}: cannot read the picture ({})", file, stbi_failure_reason()));
}

}  // namespace

Rgba Rgba::From(Color color) {
    const Vec4 straight = glm::clamp(color.AsVec4(), 0.0f, 1.0f);
    const glm::vec<4, std::uint8_t> bytes(Vec4(Vec3(straight) * straight.w, straight.w) * 255.0f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

Bitmap::Bitmap(Pixels size, Rgba fill) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Pixels Bitmap::ReadSize(const std::string& pngFile) {
    Pixels size;
    if (!stbi_info(pngFile.c_str(), &size.x, &size.y, nullptr)) throw Unreadable(pngFile);
    return size;
}

Bitmap Bitmap::Read(const std::string& pngFile) {
    Pixels size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(pngFile.c_str(), &size.x, &size.y, nullptr, 4),
                                                          stbi_image_free);
    if (!bytes) throw Unreadable(pngFile);

    Bitmap bitmap(size);
    const stbi_uc* in = bytes.get();
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x, in += 4) {
            bitmap.At(x, y) = {Multiply(in[0], in[3]), Multiply(in[1], in[3]), Multiply(in[2], in[3]), in[3]};
        }
    }
    return bitmap;
}

void Bitmap::Write(const std::string& pngFile) const {
    std::vector<Rgba> straight;
    straight.reserve(_pixels.size());
    for (int y = _size.y - 1; y >= 0; --y) {
        for (int x = 0; x < _size.x; ++x) {
            const Rgba p = At(x, y);
            straight.push_back({Divide(p.r, p.a), Divide(p.g, p.a), Divide(p.b, p.a), p.a});
        }
    }
    if (!stbi_write_png(pngFile.c_str(), _size.x, _size.y, 4, straight.data(), 0)) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture", pngFile));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(_size / 2, 1));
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
        const int row = std::clamp(y - offset.y, 0, _size.y - 1);
        for (int x = 0; x < size.x; ++x) extended.At(x, y) = At(std::clamp(x - offset.x, 0, _size.x - 1), row);
    }
    return extended;
}

}  // namespace engine
