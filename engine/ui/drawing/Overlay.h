#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {

/// Immediate drawing over the whole picture, canvases included. What is drawn lasts for one frame and takes no touches.
class Overlay {
public:
    /// Raised once a frame after layout, also when the frame is not drawn.
    static inline Event<> Pass;

    static void Fill(Color color) { _fills.push_back(color); }
    /// This frame's fills, back to front.
    static const std::vector<Color>& Fills() { return _fills; }

private:
    friend class Ui;

    static inline std::vector<Color> _fills;
};

}  // namespace engine
