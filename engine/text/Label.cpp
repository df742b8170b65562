/*
 * Turns a label's markup into painted quads through three kept stages: shaped text, layout and
 * mesh. A new text or style drops the first two, a new layout drops the mesh, and the mesh is also
 * rebuilt for another pixel size or atlas generation. Paint lays out before it asks for the mesh,
 * because the mesh is built from the last layout made.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/Time.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RasterScale.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/drawing/Painter.h"

namespace engine {

/// The steps from a label's text to its quads. Each is made when first asked for and kept until its input changes.
class Label::Cache {
public:
    RasterScale rasterScale;

    explicit Cache(const Label& label) : _label(label) {}

    void ForgetMesh() { _mesh.reset(); }
    // The layout goes too because its glyphs point into the shaped text. LaidOut drops the mesh
    // when it makes the next layout.
    void ForgetText() {
        _shaped.reset();
        _layout.reset();
    }

    const ShapedText& Shaped() {
        if (!_shaped) {
            const std::shared_ptr<TextStyle> style = _label._style ? _label._style : TextStyle::Default();
            _shaped = ShapedText::From(RichText::Parse(_label._text, style));
        }
        return *_shaped;
    }

    const TextLayout& LaidOut(const Rect& area) {
        const TextBox box{area.Size(), _label.size, _label.minSize, _label.wrap, _label.align, _label.verticalAlign};
        // Size, wrap and alignment are public fields without setters, so comparing boxes is what
        // notices a change to them.
        if (!_layout || box != _box) {
            _layout = TextLayout::Of(Shaped(), box);
            _box = box;
            ForgetMesh();
        }
        return *_layout;
    }

    /// Of the last layout.
    const TextMesh& Mesh(float pixelSize) {
        GlyphAtlas& atlas = GlyphAtlas::Shared();
        if (!_mesh || _mesh->pixelSize != pixelSize || _mesh->generation != atlas.Generation())
            _mesh = TextMesh::Build(*_layout, pixelSize, atlas);
        return *_mesh;
    }

private:
    const Label& _label;
    std::optional<ShapedText> _shaped;
    TextBox _box;
    std::optional<TextLayout> _layout;
    std::optional<TextMesh> _mesh;
};

Label::Label() : _cache(std::make_unique<Cache>(*this)) {
    raycastTarget = false;
}

// Defined here because destroying the cache needs its complete type, which the header only
// declares.
Label::~Label() = default;

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>();
    type.Property("text", &Label::Text, &Label::SetText);
    type.Property("style", &Label::Style, &Label::SetStyle);
    type.Field("size", &Label::size).Min(1).Max(1000);
    type.Field("minSize", &Label::minSize).Min(1);
    type.Field("wrap", &Label::wrap);
    type.Field("align", &Label::align);
    type.Field("verticalAlign", &Label::verticalAlign);
}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _cache->ForgetText();
}

void Label::SetStyle(std::shared_ptr<TextStyle> style) {
    if (style == _style) return;
    _style = std::move(style);
    _cache->ForgetText();
}

// Shares the kept layout with Paint while both rectangles have the same extent; otherwise each
// replaces the other's.
float Label::FittedSize() const {
    return _cache->LaidOut(Owner().LocalRect()).size;
}

bool Label::Overflows() const {
    return _cache->LaidOut(Owner().LocalRect()).overflows;
}

bool Label::HasMissingGlyph() const {
    return _cache->Shaped().hasMissingGlyph;
}

Vec2 Label::PreferredSize(float widest) const {
    // Measured at the full size, not the fitted one, and without touching the kept layout.
    const Vec2 extent =
        TextLayout::Measure(_cache->Shaped(), size, wrap ? widest : std::numeric_limits<float>::infinity());
    // A single long word, or a text that does not wrap, can measure wider than allowed.
    return {std::min(extent.x, widest), extent.y};
}

void Label::Paint(Painter& painter) {
    const float pixels = _cache->LaidOut(painter.Area()).size * painter.PixelsPerUnit();
    // The negated test also turns away NaN, which `pixels < 1` would let through.
    if (!(pixels >= 1)) return;
    const TextMesh& mesh = _cache->Mesh(_cache->rasterScale.Choose(pixels, Time::Frame()));

    // Snapping makes resting text sharp, but would make growing text shiver.
    Vec2 origin = painter.Area().min;
    if (_cache->rasterScale.IsAtRest()) origin.y = painter.SnapToPixel(origin).y;

    // Outline and shadow fade ahead of the letters, or they would show through them and turn them grey.
    const Color fade = Color::White().WithAlpha(color.a * color.a * painter.Opacity());
    // With a colour alpha of 0.5 and full opacity, outline and shadow are tinted with 0.25 here,
    // the letters with 0.5.
    for (const TextMesh::Quad& quad : mesh.quads) {
        painter.Draw({quad.rect.min + origin, quad.rect.max + origin}, quad.region,
                     quad.color * (quad.isFill ? color : fade));
    }
}

// A hidden label should not keep a dropped atlas texture in memory.
void Label::OnDisable() {
    _cache->ForgetMesh();
}

}  // namespace engine
