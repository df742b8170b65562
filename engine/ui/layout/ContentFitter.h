#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

class Graphic;

/// Sizes its object to what a graphic asks for, such as a label's text.
class ContentFitter final : public Layout {
public:
    /// By default the graphic of its own object.
    Ref<Graphic> graphic;
    Fit fit = Fit::Both;
    /// Added to the graphic's width and height.
    Vec2 padding{0};
    Vec2 minSize{0};
    Vec2 maxSize{100000};

    static void Describe(Type<ContentFitter>& type);

private:
    void OnCreate() override;
    void Arrange() override;
};

}  // namespace engine
