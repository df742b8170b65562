#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class TextStyle;

/// How one character looks.
struct TextFormat {
    std::shared_ptr<const TextStyle> style;
    Color color;
    /// Relative to the size of the whole text.
    float scale = 1;
};

/// A text whose tags have been turned into a format for each character.
struct RichText {
    std::u32string characters;
    std::vector<TextFormat> formats;

    /// Knows `<style=NAME>`, `<color=#RRGGBB>` and `<size=N%>` with their closing tags. Anything else is plain text.
    static RichText Parse(std::string_view markup, const std::shared_ptr<const TextStyle>& style);
};

}  // namespace engine
