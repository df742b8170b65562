#pragma once

#include <vector>

#include "engine/graphics/Atlas.h"

namespace engine {

class GlyphAtlas;
struct TextLayout;

/// The quads that draw a laid-out text: all shadows, then all outlines, then the letters, so that no outline cuts into
/// the letter beside it.
struct TextMesh {
    struct Quad {
        /// From the bottom-left corner of the text's box.
        Rect rect;
        TextureRegion region;
        Color color;
        bool isFill;
    };

    std::vector<Quad> quads;
    /// What it was built for: the pixels to the em, and the generation of the atlas.
    float pixelSize = 0;
    int generation = 0;

    static TextMesh Build(const TextLayout& layout, float pixelSize, GlyphAtlas& atlas);
};

}  // namespace engine
