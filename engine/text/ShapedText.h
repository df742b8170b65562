#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

class Typeface;

/// A text as glyphs: fonts chosen, letters joined and kerned, directions sorted out. Lengths are in ems of the whole
/// text, so one shaping serves every size and every box.
struct ShapedText {
    struct Glyph {
        const Typeface* typeface;
        std::uint32_t id;
        /// The word it belongs to, and whether it is one of the spaces after it.
        size_t word;
        bool isGap;
        float scale;
        float advance;
        Vec2 offset;
        TextFormat format;
    };

    /// A stretch that is never broken over two lines.
    struct Word {
        float width = 0;
        float gap = 0;
        /// The largest scale and line height among its characters.
        float scale = 0;
        float lineHeight = 0;
    };

    struct Paragraph {
        /// From left to right.
        std::vector<Glyph> glyphs;
        /// In reading order; at least one, even when the paragraph is empty.
        std::vector<Word> words;
        bool rightToLeft = false;
    };

    std::vector<Paragraph> paragraphs;
    /// The widest outline, which needs room at both ends of a line.
    float outline = 0;
    bool hasMissingGlyph = false;

    static ShapedText From(const RichText& text);
};

}  // namespace engine
