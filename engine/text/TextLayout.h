#pragma once

#include <vector>

#include "engine/text/ShapedText.h"
#include "engine/text/TextBox.h"

namespace engine {

/// A shaped text broken into lines and placed in a box. It points into the shaped text, which must outlive it.
struct TextLayout {
    struct Glyph {
        const ShapedText::Glyph* shape;
        /// On the baseline, from the bottom-left corner of the box.
        Vec2 position;
    };

    /// Line by line, each from left to right.
    std::vector<Glyph> glyphs;
    /// The size it was set in.
    float size = 0;
    /// Whether it is too wide or too high even at the smallest size.
    bool overflows = false;

    static TextLayout Of(const ShapedText& text, const TextBox& box);
    /// The room the text takes at `size` when its lines are wrapped at `width`.
    static Vec2 Measure(const ShapedText& text, float size, float width);
};

}  // namespace engine
