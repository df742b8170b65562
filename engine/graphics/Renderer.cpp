#include "engine/graphics/Renderer.h"

#include <array>
#include <optional>

#include "engine/base/Immortal.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderStats.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteShader.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// Room for a venue and a screen full of cards.
constexpr std::size_t kLargePictureBytes = 24 << 20;

struct State {
    std::optional<Renderer::OverlayPass> overlay;
    std::function<void(Pixels)> drawScene;
    std::optional<RenderTarget> scaledTarget;
    TriangleBuffer wholeScreen = SpriteVertex::MakeBuffer();
};

void BindWindow() {
    RenderTarget::BindWindow(Screen::PixelOrigin(), Screen::PixelSize());
    Gpu::ClearColor(Color::Black());
}

void Stretch(Texture& picture) {
    constexpr Rgba kWhite{255, 255, 255, 255};
    constexpr std::array<SpriteVertex, 3> kCorners{
        {{{-1, -1, 0}, {0, 0}, kWhite}, {{3, -1, 0}, {2, 0}, kWhite}, {{-1, 3, 0}, {0, 2}, kWhite}}};
    constexpr std::array<TriangleBuffer::Index, 3> kTriangle{0, 1, 2};

    TriangleBuffer& buffer = Immortal<State>().wholeScreen;
    buffer.Fill(kCorners.data(), kCorners.size(), kTriangle);
    Gpu::SetBlending(false);
    Gpu::SetDepth(Gpu::Depth::Ignore);
    SpriteShader::Use(nullptr, Mat4(1));
    picture.Bind();
    buffer.Draw(0, kTriangle.size());
}

void DrawScene(Pixels size) {
    if (const auto& drawScene = Immortal<State>().drawScene) drawScene(size);
}

void DrawCameras() {
    std::optional<RenderTarget>& target = Immortal<State>().scaledTarget;
    const float scale = RenderSettings::Current().renderScale;
    if (scale >= 1) {
        target.reset();
        BindWindow();
        DrawScene(Screen::PixelSize());
        return;
    }
    const Pixels size = glm::max(Pixels(Vec2(Screen::PixelSize()) * scale), 1);
    if (!target || target->Size() != size) target.emplace(size);
    target->Bind();
    Gpu::ClearColor(Color::Black());
    DrawScene(size);
    BindWindow();
    Stretch(target->Picture());
}

}  // namespace

void Renderer::Draw() {
    RenderStats::Frame() = {};
    Sprite::TrimTextures(kLargePictureBytes);
    Texture::UploadReady();
    Gpu::ClearScissor();
    const auto& overlay = Immortal<State>().overlay;
    overlay && overlay->prepare() ? BindWindow() : DrawCameras();
    // The cameras' pass is done before the interface is drawn. Drawn while the other still drew, the interface kept
    // the textures it drew from on the device until a later frame drew cameras again: behind the loading screen the
    // last scene's pictures stayed, and the next scene's first frame held both.
    Gpu::Finish();

    Gpu::SetBlending(true);
    Gpu::SetDepth(Gpu::Depth::Ignore);
    if (overlay) overlay->draw();
    Texture::UploadReady();
}

void Renderer::SetOverlay(OverlayPass overlay) {
    Immortal<State>().overlay = std::move(overlay);
}

void Renderer::SetScenePass(std::function<void(Pixels size)> drawScene) {
    Immortal<State>().drawScene = std::move(drawScene);
}

Bitmap Renderer::Capture() {
    return Gpu::ReadViewport();
}

void Renderer::Capture(const std::string& pngFile) {
    Capture().Write(pngFile);
}

}  // namespace engine
