/*
 * Turns a laid-out text into coloured quads that show pictures from the glyph atlas. Build goes
 * over the glyphs once for each coat, skips coats that are clear, asks the atlas for the picture
 * at the needed pixel size and outline, and places it around the glyph's pen position.
 */
#include "engine/text/TextMesh.h"

#include <cmath>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {
namespace {

/// One of the pictures that are stacked to draw a glyph. Lengths are in ems.
struct Coat {
    Color color;
    float outline = 0;
    Vec2 offset{0};
};

Coat Shadow(const TextFormat& format) {
    const TextStyle& style = *format.style;
    // The shadow is as thick as the outline, so it matches the outlined letter.
    return {style.shadow == Vec2(0) ? Color::Clear() : style.shadowColor, style.outline, style.shadow};
}

Coat Outline(const TextFormat& format) {
    const TextStyle& style = *format.style;
    return {style.outline > 0 ? style.outlineColor : Color::Clear(), style.outline};
}

Coat Fill(const TextFormat& format) {
    return {format.color};
}

}  // namespace

TextMesh TextMesh::Build(const TextLayout& layout, float pixelSize, GlyphAtlas& atlas) {
    TextMesh mesh{.pixelSize = pixelSize, .generation = atlas.Generation()};
    // Layout units in one pixel: a size of 30 drawn at 60 pixels to the em gives 0.5, so heights
    // snap to multiples of 0.5.
    const float pixel = layout.size / pixelSize;
    const auto toWholePixels = [pixel](float length) { return std::round(length / pixel) * pixel; };

    for (const auto coatOf : {Shadow, Outline, Fill}) {
        for (const auto& [glyph, position] : layout.glyphs) {
            const Coat coat = coatOf(glyph->format);
            if (coat.color.a <= 0) continue;
            auto [region, bounds] = atlas.Find(*glyph->typeface, glyph->id, pixelSize * glyph->scale, coat.outline);
            if (!region.texture) continue;

            // Baselines on whole pixels keep the level strokes sharp.
            const float em = layout.size * glyph->scale;
            // Baseline and offset are rounded apart, so the coat's drop does not depend on where
            // the baseline lies.
            const Vec2 pen{position.x + coat.offset.x * em,
                           toWholePixels(position.y) + toWholePixels(coat.offset.y * em)};
            mesh.quads.push_back(
                {{pen + bounds.min * em, pen + bounds.max * em}, std::move(region), coat.color, coatOf == Fill});
        }
    }
    return mesh;
}

}  // namespace engine
