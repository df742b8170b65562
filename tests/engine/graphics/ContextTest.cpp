/*
 * Draws one scene in three windows opened one after another and expects the same picture each
 * time, byte for byte. The scene is loaded before the first window exists and stays loaded
 * throughout, so whatever it had on a closed device must be made again on the next. This is done
 * at full and at half render scale.
 */
#include <algorithm>
#include <span>

#include "engine/data/Assets.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Everything that keeps something on the device: shaders, triangles, atlas pages, a picture of its own, glyphs and,
// at a smaller render scale, an off-screen target.
constexpr const char* kScene = R"(
    <Object name="Eye" position="0 0 -10"><Camera background="#FFFFFF" layers="Default"/></Object>
    <Object><MeshRenderer><mesh><Mesh color="#FF0000" outline="0.2"><Sphere radius="1"/></Mesh></mesh></MeshRenderer></Object>
    <Object position="-3 0 0"><SpriteRenderer sprite="pictures/quarters" size="2"/></Object>
    <Object name="Screen"><Canvas/>
      <Object size="600 260" position="0 300"><Image sprite="backdrops/dusk"/></Object>
      <Object size="300 150" position="-500 -300"><Image sprite="pictures/quarters"/></Object>
      <Object size="500 100" position="300 -300"><Label text="Round over"/></Object>
    </Object>)";

// The sizes are compared first; after that each pixel counts as four bytes, with no tolerance for
// small differences.
bool AreSame(const Bitmap& one, const Bitmap& other) {
    const auto bytes = [](const Bitmap& picture) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(picture.Data());
        return std::span(data, static_cast<size_t>(picture.Size().x) * picture.Size().y * 4);
    };
    return one.Size() == other.Size() && std::ranges::equal(bytes(one), bytes(other));
}

class ContextTest : public test::EngineTest {
protected:
    // Closes the old window before the next one opens, so that the two never exist side by side
    // and nothing can be carried over between them.
    Bitmap DrawInNewWindow() {
        _window.reset();
        _window.emplace(Window::Options{.width = 640, .height = 360, .offscreen = true});
        Renderer::Draw();
        return Renderer::Capture();
    }

    std::optional<Window> _window;
};

TEST_F(ContextTest, AWindowThatClosesAndOpensAgainShowsTheSamePicture) {
    for (const float scale : {1.0f, 0.5f}) {
        // Changes the loaded settings in place, before the scene is loaded and drawn.
        Assets::Load<RenderSettings>("graphics/settings")->renderScale = scale;
        LoadScene(kScene);
        Step();
        const Bitmap first = DrawInNewWindow();
        const Bitmap again = DrawInNewWindow();
        // A second reopening shows that what was restored once can be restored again.
        const Bitmap third = DrawInNewWindow();
        EXPECT_TRUE(AreSame(again, first)) << "at render scale " << scale;
        EXPECT_TRUE(AreSame(third, first)) << "at render scale " << scale;
        // The middle of the 640 by 360 picture, where the sphere covers the white background.
        // Without this check three equally empty pictures would pass.
        EXPECT_NE(first.At(320, 180), (Rgba{255, 255, 255, 255})) << "the sphere is not drawn";
    }
}

}  // namespace
}  // namespace engine
