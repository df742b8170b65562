/*
 * Ties the fields of a text style to their names in the asset data, and loads styles from under
 * `text/`.
 */
#include "engine/text/TextStyle.h"

#include "engine/data/Assets.h"
#include "engine/text/Font.h"

namespace engine {

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("font", &TextStyle::font).Required();
    type.Field("color", &TextStyle::color);
    type.Field("outline", &TextStyle::outline).Min(0).Max(0.5f);
    type.Field("outlineColor", &TextStyle::outlineColor);
    type.Field("shadow", &TextStyle::shadow);
    type.Field("shadowColor", &TextStyle::shadowColor);
}

std::shared_ptr<TextStyle> TextStyle::Named(std::string_view name) {
    // A name with a slash is refused before any lookup, and the file is located before it is
    // loaded, so an unknown name gives null.
    const std::string path = "text/" + std::string(name);
    const bool isPlainName = name.find('/') == std::string_view::npos;
    return isPlainName && Assets::Locate(path + ".xml") ? Assets::Load<TextStyle>(path) : nullptr;
}

std::shared_ptr<TextStyle> TextStyle::Default() {
    return Assets::Load<TextStyle>("text/body");
}

}  // namespace engine
