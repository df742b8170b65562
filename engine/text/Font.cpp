/*
 * Opens the typeface of each listed font file once the asset has loaded, then picks for a
 * character the first face in list order that has it.
 */
#include "engine/text/Font.h"

#include <stdexcept>

#include "engine/data/Assets.h"
#include "engine/text/Typeface.h"

namespace engine {

void Font::Face::Describe(Type<Face>& type) {
    type.Field("file", &Face::file).Required();
    type.Field("scale", &Face::scale).Min(0.1f);
    type.Field("lineHeight", &Face::lineHeight).Min(0.1f);
}

void Font::Describe(Type<Font>& type) {
    type.Items("Face", &Font::_faces).Required();
}

void Font::OnLoaded() {
    for (Face& face : _faces) {
        const std::optional<std::string> path = Assets::Locate(face.file);
        if (!path) throw std::invalid_argument("there is no font file \"" + face.file + '"');
        face.typeface = &Typeface::Open(*path);
    }
}

const Font::Face& Font::FaceFor(char32_t character) const {
    for (const Face& face : _faces) {
        if (face.typeface->Has(character)) return face;
    }
    // Shaping with a face that lacks the character yields glyph 0, which ShapedText::From reports
    // as missing.
    return _faces.front();
}

}  // namespace engine
