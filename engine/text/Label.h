#pragma once

#include <memory>
#include <string>

#include "engine/text/TextBox.h"
#include "engine/ui/drawing/Graphic.h"

namespace engine {

class TextStyle;

/// Rich text in its object's rectangle: wrapped, aligned, and shrunk until it fits. `color` tints the letters; its
/// alpha fades the outline and the shadow too. The pointer passes through it unless `raycastTarget` is set.
class Label final : public Graphic {
public:
    /// The text is this large when it fits, and shrinks as far as `minSize` when it does not.
    float size = 40;
    float minSize = 28;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

    Label();
    ~Label() override;
    static void Describe(Type<Label>& type);

    /// With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// Null stands for the default style.
    const std::shared_ptr<TextStyle>& Style() const { return _style; }
    void SetStyle(std::shared_ptr<TextStyle> style);

    /// The size it shows at in its rectangle as that is now.
    float FittedSize() const;
    /// Whether it is too wide or too high for its rectangle even at `minSize`.
    bool Overflows() const;
    bool HasMissingGlyph() const;

    Vec2 PreferredSize(float widest) const override;
    void Paint(Painter& painter) override;

private:
    class Cache;

    void OnDisable() override;

    std::string _text;
    std::shared_ptr<TextStyle> _style;
    std::unique_ptr<Cache> _cache;
};

}  // namespace engine
