#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// All lengths in this file are in ems until the glyphs are placed.

/// Where the middle of a capital or a digit is. Lines are centred on it, so a number sits true in its badge.
constexpr float kCapitalMiddle = 0.355f;
/// The room kept above and below that middle at the top and the bottom of a text.
constexpr float kHalfLine = 0.6f;
/// How much of that room a tight box may take before the text has to shrink.
constexpr float kSpareHeight = 0.2f;
/// Lets a text fit the box that was made from its own measure, whatever the rounding.
constexpr float kTolerance = 1e-3f;

struct Line {
    const ShapedText::Paragraph* paragraph;
    size_t firstWord, lastWord;
    float width, scale, height;
};
using Lines = std::vector<Line>;

Lines Wrap(const ShapedText::Paragraph& paragraph, float width) {
    Lines lines;
    for (size_t i = 0; i < paragraph.words.size(); ++i) {
        const ShapedText::Word& word = paragraph.words[i];
        const float joined = i == 0 ? 0 : lines.back().width + paragraph.words[i - 1].gap + word.width;
        if (i == 0 || joined > width + kTolerance) {
            lines.push_back({&paragraph, i, i, word.width, word.scale, word.lineHeight});
            continue;
        }
        Line& line = lines.back();
        line.lastWord = i;
        line.width = joined;
        line.scale = std::max(line.scale, word.scale);
        line.height = std::max(line.height, word.lineHeight);
    }
    return lines;
}

/// As many lines as `Wrap` gives, but as narrow as they can be, so that the last is not left with a single word.
Lines WrapEvenly(const ShapedText::Paragraph& paragraph, float width) {
    const size_t count = Wrap(paragraph, width).size();
    for (float tooNarrow = 0; count > 1 && width - tooNarrow > 0.1f;) {
        const float middle = (tooNarrow + width) / 2;
        (Wrap(paragraph, middle).size() > count ? tooNarrow : width) = middle;
    }
    return Wrap(paragraph, width);
}

Lines BreakLines(const ShapedText& text, float width, Lines (*wrap)(const ShapedText::Paragraph&, float)) {
    Lines lines;
    for (const ShapedText::Paragraph& paragraph : text.paragraphs) {
        const Lines own = wrap(paragraph, width - 2 * text.outline);
        lines.insert(lines.end(), own.begin(), own.end());
    }
    return lines;
}

/// How far the middle of a line is below that of the one before it, or below the top.
float Drop(const Lines& lines, size_t i) {
    return i == 0 ? kHalfLine * lines[0].scale : (lines[i - 1].height + lines[i].height) / 2;
}

Vec2 ExtentOf(const ShapedText& text, const Lines& lines) {
    if (lines.empty()) return Vec2(0);
    Vec2 extent{0, kHalfLine * lines.back().scale};
    for (size_t i = 0; i < lines.size(); ++i) {
        extent.x = std::max(extent.x, lines[i].width + 2 * text.outline);
        extent.y += Drop(lines, i);
    }
    return extent;
}

float WrapWidth(const TextBox& box, float size) {
    return box.wrap ? box.extent.x / size : std::numeric_limits<float>::infinity();
}

bool Fits(const ShapedText& text, const Lines& lines, Vec2 room) {
    const Vec2 extent = ExtentOf(text, lines);
    return lines.empty() || (extent.x <= room.x + 2 * kTolerance && extent.y <= room.y + kSpareHeight + kTolerance);
}

/// The lines at the largest size that fits, else at the smallest. Sizes go down in whole units, so that labels share
/// their glyph pictures.
Lines FitLines(const ShapedText& text, const TextBox& box, TextLayout& layout) {
    const float smallest = std::clamp(box.minSize, std::min(1.0f, box.size), box.size);
    for (layout.size = box.size;; layout.size = std::max(std::ceil(layout.size) - 1, smallest)) {
        Lines lines = BreakLines(text, WrapWidth(box, layout.size), Wrap);
        layout.overflows = !Fits(text, lines, box.extent / layout.size);
        if (!layout.overflows || layout.size == smallest) return lines;
    }
}

/// The part of the unused room that goes before the text: none, half or all of it.
template <class Align>
float ShareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

/// The glyphs of a line keep the order they have in the paragraph, which is the right one in either direction.
void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) {
    for (const ShapedText::Glyph& glyph : line.paragraph->glyphs) {
        if (glyph.word < line.firstWord || glyph.word > line.lastWord) continue;
        if (!glyph.isGap) layout.glyphs.push_back({&glyph, (pen + glyph.offset) * layout.size});
        if (!glyph.isGap || glyph.word != line.lastWord) pen.x += glyph.advance;
    }
}

}  // namespace

TextLayout TextLayout::Of(const ShapedText& text, const TextBox& box) {
    TextLayout layout;
    if (!(box.size > 0)) return layout;

    Lines lines = FitLines(text, box, layout);
    const Vec2 room = box.extent / layout.size;
    if (box.align == TextAlign::Center) {
        Lines even = BreakLines(text, WrapWidth(box, layout.size), WrapEvenly);
        if (Fits(text, even, room)) lines = std::move(even);
    }

    const Vec2 extent = ExtentOf(text, lines);
    const float left = (room.x - extent.x) * ShareBefore(box.align) + text.outline;
    float middle = room.y - (room.y - extent.y) * ShareBefore(box.verticalAlign);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // The block stays on the side the screen's design wants, but inside it Arabic lines start flush.
        const bool mirrored = line.paragraph->rightToLeft && box.align == TextAlign::Left;
        const float indent = (extent.x - 2 * text.outline - line.width) * (mirrored ? 1 : ShareBefore(box.align));
        middle -= Drop(lines, i);
        PlaceLine(line, {left + indent, middle - kCapitalMiddle * line.scale}, layout);
    }
    return layout;
}

Vec2 TextLayout::Measure(const ShapedText& text, float size, float width) {
    return ExtentOf(text, BreakLines(text, width / size, Wrap)) * size;
}

}  // namespace engine
