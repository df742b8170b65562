#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 4;
/// Larger glyphs are magnified, so that a few letters cannot fill the texture.
constexpr float kLargestSize = 384;

/// The steps are too fine to see: under a tenth of a pixel in a small capital's height, a third in a large one's.
float Quantize(float size) {
    const float step = size < 64 ? 0.25f : 1;
    return std::round(size / step) * step;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int side, int largestSide)
    : _largestSide(largestSide),
      _texture(std::make_shared<Texture>(Pixels(side), Texture::Format::Coverage)),
      _packer(side) {}

GlyphAtlas& GlyphAtlas::Shared() {
    return Immortal<GlyphAtlas>();
}

GlyphAtlas::Picture GlyphAtlas::Find(const Typeface& typeface, std::uint32_t glyph, float size, float outline) {
    Generation();
    size = std::clamp(size, kSmallestSize, kLargestSize);
    const float step = Quantize(size);
    const Key key{&typeface, glyph, step, outline};
    auto found = _pictures.find(key);
    if (found == _pictures.end()) found = _pictures.emplace(key, Add(typeface, glyph, step, outline)).first;

    // Stretching the picture from its step to the very size would blur it.
    const auto& [region, pixels] = found->second;
    return {region, {pixels.min / size, pixels.max / size}};
}

GlyphAtlas::Picture GlyphAtlas::Add(const Typeface& typeface, std::uint32_t glyph, float size, float outline) {
    const GlyphImage image = typeface.Rasterize(glyph, size, outline * size);
    if (image.coverage.empty()) return {};

    const Pixels extent{image.width, image.height};
    std::optional<Pixels> origin = _packer.Reserve(extent);
    if (!origin) {
        StartOver(std::min(2 * _texture->Size().x, _largestSide));
        origin = _packer.Reserve(extent);
    }
    if (!origin) return {};
    _texture->Write(*origin, extent, image.coverage.data());

    // The quad ends in the middle of the empty margin, so sampling never reaches the unwritten texels beyond it.
    const Vec2 inset = 0.5f * image.bounds.Size() / Vec2(extent);
    const Vec2 side(_texture->Size());
    return {{_texture, {(Vec2(*origin) + 0.5f) / side, (Vec2(*origin + extent) - 0.5f) / side}},
            {image.bounds.min + inset, image.bounds.max - inset}};
}

int GlyphAtlas::Generation() {
    if (_texture->IsLost()) StartOver(_texture->Size().x);
    return _generation;
}

void GlyphAtlas::StartOver(int side) {
    _texture = std::make_shared<Texture>(Pixels(side), Texture::Format::Coverage);
    _packer = SkylinePacker(side);
    _pictures.clear();
    ++_generation;
}

}  // namespace engine
