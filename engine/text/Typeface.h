#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

struct FT_FaceRec_;

namespace engine {

/// A picture of one glyph: how much of each texel it covers, bottom row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    /// Where the picture lies, in pixels from the pen position on the baseline.
    Rect bounds;
};

/// One font file.
class Typeface {
public:
    /// Reads each file once and keeps it for the process. Throws when the file is not a scalable font.
    static const Typeface& Open(const std::string& path);

    bool Has(char32_t character) const;

    /// Draws `glyph` at `size` pixels to the em, grown by `outline` pixels all round, with round corners.
    GlyphImage Rasterize(std::uint32_t glyph, float size, float outline) const;

    /// The face as the shaper needs it: it measures in 1/`kShapingUnitsPerEm` of an em, unhinted.
    FT_FaceRec_* Face() const { return _face; }
    static constexpr int kShapingUnitsPerEm = 1 << 16;

private:
    explicit Typeface(FT_FaceRec_* face) : _face(face) {}

    FT_FaceRec_* _face;
};

}  // namespace engine
