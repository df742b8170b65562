#pragma once

#include "engine/graphics/Bitmap.h"

namespace engine {

/// The drawing state of the graphics device. Only code that is drawing may call it: there may be no device otherwise.
class Gpu {
public:
    /// Each context a window makes starts a new generation. What the device held in an earlier one is gone with it
    /// (a test's window that closes, a phone that takes the context from a game in the background), so a name made
    /// then is never used again: what holds one makes and fills it anew, and a picture is read again.
    static int Generation();
    /// Whether a name made in that generation still lives on the device, and may be deleted.
    static bool IsLive(int generation);

    enum class Depth { Ignore, Test, TestAndWrite };

    /// The rectangle of the bound target that holds the picture.
    static void SetViewport(Pixels origin, Pixels size);
    static Bitmap ReadViewport();

    /// Lays premultiplied colours over what is there, or replaces it (much cheaper in software).
    static void SetBlending(bool on);
    static void SetDepth(Depth depth);
    /// Limits drawing to a rectangle of the viewport, in pixels from its bottom-left corner.
    static void SetScissor(Pixels origin, Pixels size);
    static void ClearScissor();

    static void ClearColor(Color color);
    static void ClearDepth();
    /// Lets the device start on what was asked for so far. In software that puts the other cores to work.
    static void Flush();
    /// Waits until everything asked for so far has been drawn.
    static void Finish();
};

}  // namespace engine
