#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/SkylinePacker.h"

namespace engine {

class Typeface;

/// Keeps the pictures of the glyphs in use on one texture. When that is full it is dropped whole and a new one begins,
/// twice as wide until the largest side is reached; what is still on screen then asks for its glyphs again. So it is
/// when the texture was lost with its context, but at the same width.
class GlyphAtlas {
public:
    struct Picture {
        /// Without a texture when the glyph has no ink.
        TextureRegion region;
        /// In ems from the pen position.
        Rect bounds;
    };

    explicit GlyphAtlas(int side = 2048, int largestSide = 4096);
    static GlyphAtlas& Shared();

    /// The glyph for about `size` pixels to the em, grown by `outline` ems.
    Picture Find(const Typeface& typeface, std::uint32_t glyph, float size, float outline);

    /// Counts the textures dropped so far. Pictures of an earlier one stay sound, but keep it in memory.
    int Generation();
    size_t PictureCount() const { return _pictures.size(); }

private:
    using Key = std::tuple<const Typeface*, std::uint32_t, float, float>;

    Picture Add(const Typeface& typeface, std::uint32_t glyph, float size, float outline);
    void StartOver(int side);

    int _largestSide;
    int _generation = 0;
    std::shared_ptr<Texture> _texture;
    SkylinePacker _packer;
    /// With their bounds in pixels.
    std::map<Key, Picture> _pictures;
};

}  // namespace engine
