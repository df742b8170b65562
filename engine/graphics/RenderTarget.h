#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// An off-screen surface with a depth buffer. Only code that is drawing may make one. Under a new context it is made
/// anew, and what it held is gone.
class RenderTarget {
public:
    explicit RenderTarget(Pixels size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Pixels Size() const { return _picture.Size(); }
    Texture& Picture() { return _picture; }

    /// Later drawing goes here.
    void Bind();
    /// Later drawing goes to the window.
    static void BindWindow(Pixels origin, Pixels size);

private:
    void Create();

    Texture _picture;
    int _generation = 0;
    unsigned _frame = 0;
    unsigned _depth = 0;
};

}  // namespace engine
