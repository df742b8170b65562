#pragma once

#include <vector>

#include "engine/ui/canvas/UiElement.h"

namespace engine {

/// Shows the graphics below it; disabled, it hides them. A canvas with no other above it is a root, whose rectangle
/// is the screen.
class Canvas final : public UiElement {
public:
    /// Higher is drawn later. It counts for a root canvas, and for a nested one that has its own sorting.
    int sortingOrder = 0;
    /// Lifts a nested canvas out of the order and the clipping of what is around it.
    bool overrideSorting = false;

    static void Describe(Type<Canvas>& type);

    /// Brings root canvases and layouts up to date now, which otherwise happens before each frame is drawn.
    static void ForceUpdate();
    /// The root canvases that are switched on.
    static std::vector<Canvas*> Roots();
    bool IsRoot() const;

    void Influence(Placement& placement) const override;

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    Vec2 _fittedScreen{0};
};

}  // namespace engine
