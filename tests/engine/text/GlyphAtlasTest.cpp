/*
 * Checks glyphs on their way from outline to screen: rasterized pictures, their storage in an
 * atlas, and the choice of raster size. Shape turns styled text into glyphs, whose typefaces draw
 * coverage images for a size and an outline width. TextMesh builds quads that share ownership of
 * the atlas texture they show. RasterScale is tested by itself with made-up frame numbers.
 */
#include "engine/text/GlyphAtlas.h"

#include <cmath>
#include <set>

#include "engine/text/RasterScale.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Typeface.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class GlyphAtlasTest : public test::EngineTest {
protected:
    static ShapedText Shape(std::string_view text) {
        return ShapedText::From(RichText::Parse(text, TextStyle::Named("title")));
    }
    // Rows are stored one after another. The access throws past the end of the image, but an x
    // beyond the width would read the next row.
    static int At(const GlyphImage& image, Pixels texel) { return image.coverage.at(texel.y * image.width + texel.x); }
};

TEST_F(GlyphAtlasTest, AThickOutlineHasNoHoles) {
    const ShapedText text = Shape("8e%.ةم");
    for (const ShapedText::Glyph& glyph : text.paragraphs[0].glyphs) {
        const GlyphImage fill = glyph.typeface->Rasterize(glyph.id, 100, 0);
        const GlyphImage grown = glyph.typeface->Rasterize(glyph.id, 100, 15);
        // The outline adds 15 texels on each side, so a texel of the fill lies at the same place
        // plus 15 in the grown picture. The comparison below relies on that.
        ASSERT_EQ(grown.bounds, (Rect{fill.bounds.min - 15.0f, fill.bounds.max + 15.0f}));

        int thin = 0;
        for (int y = 0; y < fill.height; ++y) {
            for (int x = 0; x < fill.width; ++x) {
                if (At(fill, {x, y}) == 0) continue;
                // The farthest steps are 12.7 and 13 texels long, within the outline's 15. Each of
                // these points must therefore be fully covered, and anything below 255 counts as a
                // hole.
                for (const Pixels step : {Pixels(0), Pixels(9, 9), Pixels(-9, 9), Pixels(0, -13)})
                    thin += At(grown, Pixels(x, y) + 15 + step) < 255;
            }
        }
        EXPECT_EQ(thin, 0) << glyph.id;
    }
}

TEST_F(GlyphAtlasTest, PicturesHaveAnEmptyMargin) {
    const ShapedText text = Shape("Hgم");
    for (const ShapedText::Glyph& glyph : text.paragraphs[0].glyphs) {
        // The odd step gives fractional sizes, where rounding the bounds could cut into the glyph
        // or its outline.
        for (float size = 10; size < 70; size += 1.75f) {
            for (const float outline : {0.0f, size / 11}) {
                const GlyphImage image = glyph.typeface->Rasterize(glyph.id, size, outline);
                int ink = 0;
                // Adds up the outermost rows and columns. Corners count twice, which does no harm
                // as the sum must be 0.
                for (int x = 0; x < image.width; ++x) ink += At(image, {x, 0}) + At(image, {x, image.height - 1});
                for (int y = 0; y < image.height; ++y) ink += At(image, {0, y}) + At(image, {image.width - 1, y});
                ASSERT_EQ(ink, 0) << glyph.id << " at " << size << " with " << outline;
            }
        }
    }
}

TEST_F(GlyphAtlasTest, AFullAtlasStartsOverAndLetsGoOfItsTexture) {
    GlyphAtlas atlas(128, 256);
    const ShapedText text = Shape("WIN");
    const TextLayout layout = TextLayout::Of(text, {.extent = {500, 100}});

    TextMesh mesh = TextMesh::Build(layout, 20, atlas);
    // Three letters in three layers, shadow, outline and fill, make nine quads.
    ASSERT_EQ(mesh.quads.size(), 9u);
    EXPECT_EQ(atlas.PictureCount(), 6u) << "a shadow is its outline's picture";
    // A weak pointer, so that the test does not itself keep the texture alive.
    const std::weak_ptr<Texture> first = mesh.quads[0].region.texture;

    for (float size = 21; size < 80; ++size) {
        // Replacing the mesh drops its hold on the previous texture. Once the atlas has started
        // over as well, nothing keeps the first one.
        mesh = TextMesh::Build(layout, size, atlas);
        ASSERT_EQ(mesh.quads.size(), 9u);
        for (const TextMesh::Quad& quad : mesh.quads) ASSERT_LE(quad.region.texture->Size().x, 256);
    }
    EXPECT_GT(atlas.Generation(), 2);
    EXPECT_TRUE(first.expired());
}

TEST(RasterScale, UsesFewSizesWhileMovingAndTheExactOneAtRest) {
    RasterScale scale;
    std::int64_t frame = 0;
    EXPECT_EQ(scale.Choose(37.3f, frame++), 37.3f);
    // The size swings by 8 percent either way, which is too little to rasterize anew.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(scale.Choose(37.3f * (1 + 0.08f * std::sin(i * 0.1f)), frame++), 37.3f);

    std::set<float> sizes;
    // While the size grows, an older raster may be stretched, but it must stay above 85 percent of
    // the size needed. At most six sizes serve all 99.
    for (float pixels = 1; pixels < 100; ++pixels) {
        const float chosen = scale.Choose(pixels, frame++);
        EXPECT_GT(chosen, pixels * 0.85f);
        sizes.insert(chosen);
    }
    EXPECT_LE(sizes.size(), 6u);

    // After four frames at the same size the text counts as resting, and the fifth gets exactly
    // 101.
    for (int i = 0; i < 4; ++i) scale.Choose(101, frame++);
    EXPECT_EQ(scale.Choose(101, frame), 101);
    // 104 is close enough to 101 to keep the old raster, but after ten frames unseen the choice
    // starts afresh.
    EXPECT_EQ(scale.Choose(104, frame + 10), 104) << "shown again after a pause";
}

}  // namespace
