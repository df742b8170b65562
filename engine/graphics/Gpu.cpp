/*
 * Sets drawing state directly on the current GL context. The last viewport is remembered here,
 * because `ReadViewport` reads exactly that rectangle and `SetScissor` counts from its corner. A
 * scissor does not follow a later change of viewport and has to be set again.
 */
#include "engine/graphics/Gpu.h"

#include "engine/graphics/Gl.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

Pixels viewportOrigin{0};
Pixels viewportSize{0};

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

int Gpu::Generation() {
    return Window::ContextGeneration();
}

bool Gpu::IsLive(int generation) {
    return Window::HasContext() && generation == Window::ContextGeneration();
}

void Gpu::SetViewport(Pixels origin, Pixels size) {
    viewportOrigin = origin;
    viewportSize = size;
    glViewport(origin.x, origin.y, size.x, size.y);
}

Bitmap Gpu::ReadViewport() {
    Bitmap picture(viewportSize);
    glReadPixels(viewportOrigin.x, viewportOrigin.y, viewportSize.x, viewportSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Data());
    return picture;
}

void Gpu::SetBlending(bool on) {
    Switch(GL_BLEND, on);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    // Drawing at an equal depth passes, so what is drawn later at the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void Gpu::SetScissor(Pixels origin, Pixels size) {
    glEnable(GL_SCISSOR_TEST);
    // GL counts from the corner of the target: in a viewport at (100, 0), the origin (10, 20)
    // becomes (110, 20).
    glScissor(viewportOrigin.x + origin.x, viewportOrigin.y + origin.y, size.x, size.y);
}

void Gpu::ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth() {
    // `glClear` obeys the depth mask, so after `Depth::Test` or `Depth::Ignore` nothing would be
    // cleared without this. Writing stays on until the next `SetDepth`.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::Flush() {
    glFlush();
}

void Gpu::Finish() {
    glFinish();
}

}  // namespace engine
