/*
 * Joins a texture and a depth buffer in a framebuffer that can be drawn to. The names belong to
 * one context generation, which `Bind` compares with the current one before using them.
 */
#include "engine/graphics/RenderTarget.h"

#include "engine/graphics/Gl.h"
#include "engine/graphics/Gpu.h"

namespace engine {

RenderTarget::RenderTarget(Pixels size) : _picture(size) {
    Create();
}

RenderTarget::~RenderTarget() {
    // Names from an earlier context went with it, and the same numbers may now belong to other
    // objects.
    if (!Gpu::IsLive(_generation)) return;
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::Bind() {
    // The old names are simply overwritten, with nothing left to delete.
    if (_generation != Gpu::Generation()) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    Gpu::SetViewport({0, 0}, Size());
}

void RenderTarget::BindWindow(Pixels origin, Pixels size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gpu::SetViewport(origin, size);
}

void RenderTarget::Create() {
    _generation = Gpu::Generation();
    _picture.Bind();
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture._name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

}  // namespace engine
