/*
 * Opens font files through FreeType and draws single glyphs as coverage pictures. Rasterize loads
 * the contours in font units, scales them to pixels, cuts them into straight edges if an outline
 * is wanted, has FreeType fill the inside, and paints a band around the edges on top. The library
 * handle and the opened typefaces live in one process-wide record. Each load overwrites the face's
 * single glyph slot, so contours are good only until the next load.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// Glyphs stand at fractions of a pixel along their line. Up to this size they get two texels a pixel across, without
/// which that would blur their stems.
constexpr float kLargestOversampledSize = 48;

struct FreeType {
    FreeType() {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("the font library could not start");
    }

    FT_Library library = nullptr;
    // A map's entries stay where they are when others are added, so the references that Open hands
    // out remain valid.
    std::map<std::string, Typeface> typefaces;
};

void Scale(FT_Outline& contours, float x, float y) {
    // FreeType's matrices are 16.16 fixed point, in which 0x10000 is 1.
    const FT_Matrix matrix{std::lround(x * 0x10000), 0, 0, std::lround(y * 0x10000)};
    FT_Outline_Transform(&contours, &matrix);
}

/// Contours cut into straight pieces, in pixels.
class Edges {
public:
    using Edge = std::pair<Vec2, Vec2>;

    static std::vector<Edge> Of(FT_Outline& contours) {
        using Point = const FT_Vector*;
        // Lines, quadratic curves and cubic curves all go to CurveTo, with one, two or three
        // points after the pen. Each step returns 0, which tells FreeType to go on.
        constexpr FT_Outline_Funcs kSteps{[](Point to, void* self) { return static_cast<Edges*>(self)->MoveTo(to); },
                                          [](Point to, void* self) { return static_cast<Edges*>(self)->CurveTo({to}); },
                                          [](Point a, Point to, void* self) {
                                              return static_cast<Edges*>(self)->CurveTo({a, to});
                                          },
                                          [](Point a, Point b, Point to, void* self) {
                                              return static_cast<Edges*>(self)->CurveTo({a, b, to});
                                          }};
        Edges edges;
        FT_Outline_Decompose(&contours, &kSteps, &edges);
        return std::move(edges._edges);
    }

private:
    // Contours come in 26.6 fixed point, 64 units to the pixel: 96 is 1.5 pixels.
    static Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    int MoveTo(const FT_Vector* point) {
        _pen = InPixels(point);
        return 0;
    }

    int CurveTo(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vec2, 4> curve{_pen};
        std::transform(controls.begin(), controls.end(), curve.begin() + 1, InPixels);
        const size_t degree = controls.size();

        // Enough pieces to stay within a tenth of a pixel of the curve.
        float bend = 0;
        // The second differences of the control points tell how far the curve strays from a
        // straight line. A line has none and stays one piece; a bend of 10 pixels gives 1 +
        // sqrt(25) = 6 pieces.
        for (size_t i = 1; i < degree; ++i) bend += glm::length(curve[i - 1] - 2.0f * curve[i] + curve[i + 1]);
        const int pieces = 1 + static_cast<int>(std::sqrt(2.5f * bend));

        for (int piece = 1; piece <= pieces; ++piece) {
            std::array<Vec2, 4> points = curve;
            // De Casteljau's scheme: each round mixes neighbouring points and leaves one fewer,
            // until points[0] lies on the curve.
            for (size_t left = degree; left > 0; --left) {
                for (size_t i = 0; i < left; ++i) points[i] = glm::mix(points[i], points[i + 1], 1.0f * piece / pieces);
            }
            // Edges without length are left out, because PaintAround divides by the squared
            // length.
            if (points[0] != _pen) _edges.emplace_back(_pen, points[0]);
            _pen = points[0];
        }
        return 0;
    }

    Vec2 _pen{0};
    std::vector<Edge> _edges;
};

/// Covers everything within `radius` pixels of the edge. FreeType's own stroker leaves holes wherever the pen is wider
/// than a curve is tight, which thick outlines mostly are.
void PaintAround(const Edges::Edge& edge, float radius, GlyphImage& image) {
    const auto [from, to] = edge;
    const Vec2 along = to - from;
    // The dot product of this with a point, taken from `from`, is the share of the way along the
    // edge: 0 at `from`, 1 at `to`.
    const Vec2 projector = along / glm::dot(along, along);
    const glm::ivec2 extent(image.width, image.height);
    // In pixels. An oversampled texel is half a pixel wide but a whole one high, so measuring
    // distances in pixels keeps the band equally thick all round.
    const Vec2 texel = image.bounds.Size() / Vec2(extent);
    // The extra half pixel gives a soft rim one pixel wide: with a radius of 2, coverage is full
    // up to 1.5 pixels away, half at 2 and none from 2.5.
    const float reach = radius + 0.5f;
    const glm::ivec2 first = glm::max(glm::ivec2((glm::min(from, to) - reach - image.bounds.min) / texel), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((glm::max(from, to) + reach - image.bounds.min) / texel), extent - 1);

    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            std::uint8_t& coverage = image.coverage[y * image.width + x];
            if (coverage == 255) continue;
            const Vec2 point = image.bounds.min + (Vec2(x, y) + 0.5f) * texel - from;
            const float distance = glm::length(point - along * std::clamp(glm::dot(point, projector), 0.0f, 1.0f));
            // The larger value wins, so an edge never thins out the filled inside or the band of
            // an edge before it.
            coverage = std::max(coverage, static_cast<std::uint8_t>(255 * std::clamp(reach - distance, 0.0f, 1.0f)));
        }
    }
}

/// Fills the contours into `image`, whose bottom-left texel is at `origin`.
void Fill(FT_Outline& contours, FT_Vector origin, GlyphImage& image) {
    // The negative pitch tells FreeType that the rows run upwards in memory, so the buffer begins
    // with the bottom row.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(image.height),
                           .width = static_cast<unsigned>(image.width),
                           .pitch = -image.width,
                           .buffer = image.coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // The bitmap starts at zero, so the contours are moved there first. `origin` counts whole
    // texels, the contours 64ths of one.
    FT_Outline_Translate(&contours, -origin.x * 64, -origin.y * 64);
    FT_Outline_Get_Bitmap(Immortal<FreeType>().library, &contours, &bitmap);
}

/// Makes each half-pixel texel hold the coverage of a whole pixel, which moves the picture half a texel to the right.
void WidenTexels(GlyphImage& image) {
    // Goes backwards so that the left neighbour still has its old value when it is read. The first
    // texel of a row reads the last one of the row below; both lie in the empty margin, so nothing
    // leaks between rows.
    for (size_t i = image.coverage.size() - 1; i > 0; --i)
        image.coverage[i] = (image.coverage[i] + image.coverage[i - 1] + 1) / 2;
}

}  // namespace

const Typeface& Typeface::Open(const std::string& path) {
    auto& freeType = Immortal<FreeType>();
    if (const auto open = freeType.typefaces.find(path); open != freeType.typefaces.end()) return open->second;

    FT_Face face = nullptr;
    // With the resolution left at 0, FreeType takes 72 dpi, so this height makes the em 1024
    // pixels, or 65536 of their 64ths: the shaping units.
    if (FT_New_Face(freeType.library, path.c_str(), 0, &face) || !FT_IS_SCALABLE(face) ||
        FT_Set_Char_Size(face, 0, kShapingUnitsPerEm, 0, 0)) {
        // FreeType accepts a null face here, so one branch serves both a file that did not open
        // and a face that is not scalable. Nothing is stored, and a later call tries again.
        FT_Done_Face(face);
        throw std::runtime_error("cannot read the font " + path);
    }
    return freeType.typefaces.emplace(path, Typeface(face)).first->second;
}

bool Typeface::Has(char32_t character) const {
    // Index 0 is the glyph that stands in for characters the font lacks.
    return FT_Get_Char_Index(_face, character) != 0;
}

GlyphImage Typeface::Rasterize(std::uint32_t glyph, float size, float outline) const {
    FT_Outline& contours = _face->glyph->outline;
    // A blank such as the space has no points and gives an empty image.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) || contours.n_points == 0) return {};
    // From font units to 64ths of a pixel: at 1000 units to the em and a size of 20 the factor is
    // 1.28, so 500 units become 640, which is 10 pixels.
    const float toPixels = 64 * size / _face->units_per_EM;
    Scale(contours, toPixels, toPixels);
    // Taken before the sideways stretch below, since PaintAround works in pixels and not in
    // texels.
    const std::vector<Edges::Edge> edges = outline > 0 ? Edges::Of(contours) : std::vector<Edges::Edge>();

    const bool oversampled = size <= kLargestOversampledSize;
    const float across = oversampled ? 2 : 1;
    Scale(contours, across, 1);

    // An empty margin lets the edges fade out when the picture is turned or scaled, and keeps atlas neighbours apart.
    FT_BBox box;
    FT_Outline_Get_CBox(&contours, &box);
    const Vec2 grown(outline * across, outline);
    const glm::ivec2 low(glm::floor(Vec2(box.xMin, box.yMin) / 64.0f - grown) - 1.0f);
    const glm::ivec2 high(glm::ceil(Vec2(box.xMax, box.yMax) / 64.0f + grown) + Vec2(across, 1));
    // Makes up for the half texel by which WidenTexels moves the picture. With low.x at -4, the
    // left bound is (-4 - 0.5) / 2 = -2.25 pixels.
    const float shift = oversampled ? 0.5f : 0;

    GlyphImage image{high.x - low.x, high.y - low.y};
    image.coverage.resize(static_cast<size_t>(image.width) * image.height);
    image.bounds = {{(low.x - shift) / across, low.y}, {(high.x - shift) / across, high.y}};
    Fill(contours, {low.x, low.y}, image);
    if (oversampled) WidenTexels(image);
    // Comes after the widening, which would blur the band, and relies on bounds that already
    // include the shift.
    for (const Edges::Edge& edge : edges) PaintAround(edge, outline, image);
    return image;
}

}  // namespace engine
