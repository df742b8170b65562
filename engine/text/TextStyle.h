#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Asset.h"

namespace engine {

class Font;

/// A look for text: font, fill, outline and shadow. Lengths are in ems, so a style suits every size.
class TextStyle final : public Asset {
public:
    std::shared_ptr<Font> font;
    Color color;
    float outline = 0;
    Color outlineColor = Color::Black();
    /// Where the shadow falls; zero is no shadow.
    Vec2 shadow{0};
    Color shadowColor = Color::Black();

    static void Describe(Type<TextStyle>& type);

    /// The asset `text/NAME`, or null.
    static std::shared_ptr<TextStyle> Named(std::string_view name);
    /// The style of a label that has none: `text/body`.
    static std::shared_ptr<TextStyle> Default();
};

}  // namespace engine
