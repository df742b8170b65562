#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// The room a text has, and how it may use it.
struct TextBox {
    Vec2 extent{0};
    float size = 40;
    float minSize = 28;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

    bool operator==(const TextBox&) const = default;
};

}  // namespace engine
