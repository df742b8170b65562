#pragma once

#include "engine/ui/canvas/Affine.h"

namespace engine {

/// Where an object's rectangle lies on the screen, and what it inherits from the objects above it.
struct Placement {
    Affine toScreen;
    /// In the object's own space.
    Rect rect;
    /// The part of the screen it may cover.
    Rect clip;
    Color tint;
    int sortingOrder = 0;

    bool isOnCanvas = false;
    bool isHidden = false;
    bool isGreyed = false;
    bool isInteractable = true;
    bool hasRaycaster = false;
    bool ignoresRaycasts = false;
    /// Press reactions move only the picture, so a button does not shrink away from under the finger.
    bool isForDrawing = false;

    Rect ScreenRect() const { return toScreen.Bounds(rect); }
    Rect VisibleRect() const { return ScreenRect().Intersection(clip); }
    /// On a canvas that is switched on, neither faded out nor clipped away.
    bool IsVisible() const { return isOnCanvas && !isHidden && tint.a > 0 && !VisibleRect().IsEmpty(); }
};

}  // namespace engine
