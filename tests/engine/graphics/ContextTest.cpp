#include <algorithm>
#include <span>
#include <thread>

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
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

bool AreSame(const Bitmap& one, const Bitmap& other) {
    const auto bytes = [](const Bitmap& picture) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(picture.Data());
        return std::span(data, static_cast<size_t>(picture.Size().x) * picture.Size().y * 4);
    };
    return one.Size() == other.Size() && std::ranges::equal(bytes(one), bytes(other));
}

class ContextTest : public test::EngineTest {
protected:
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
        Assets::Load<RenderSettings>("graphics/settings")->renderScale = scale;
        LoadScene(kScene);
        Step();
        const Bitmap first = DrawInNewWindow();
        const Bitmap again = DrawInNewWindow();
        const Bitmap third = DrawInNewWindow();
        EXPECT_TRUE(AreSame(again, first)) << "at render scale " << scale;
        EXPECT_TRUE(AreSame(third, first)) << "at render scale " << scale;
        EXPECT_NE(first.At(320, 180), (Rgba{255, 255, 255, 255})) << "the sphere is not drawn";
    }
}

TEST_F(ContextTest, LargePicturesAskedForTogetherOrDroppedUnseenStillShowTheSame) {
    // More than are decoded ahead of their upload.
    const std::vector<std::string> cards{"all-in",      "ankle-breaker", "around-the-world", "backflip",
                                         "banana-peel", "bicycle-kick",  "big-plans",        "boomerang",
                                         "chest-trap",  "cliffhanger"};
    std::string scene = R"(<Object name="Screen"><Canvas/>)";
    for (size_t i = 0; i < cards.size(); ++i) {
        scene += fmt::format(R"(<Object size="120 170" position="{} 0"><Image sprite="cards/{}"/></Object>)",
                             -580 + 128 * static_cast<int>(i), cards[i]);
    }
    LoadScene(scene + "</Object>");
    Step();
    const auto askForAll = [&] {
        for (const std::string& card : cards) Assets::Load<Sprite>("cards/" + card)->Region();
        // Time for the first few to be decoded ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };

    askForAll();
    const Bitmap first = DrawInNewWindow();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // The canvas is three times as wide as this window.
        EXPECT_NE(first.At(320 + (-580 + 128 * i) / 3, 180), first.At(2, 2)) << cards[i] << " is not drawn";
    }

    // Dropped before they are drawn, decoded or not, they are read again.
    Sprite::TrimTextures(1 << 30);
    askForAll();
    Sprite::TrimTextures(1 << 30);
    Sprite::TrimTextures(0);
    EXPECT_TRUE(AreSame(DrawInNewWindow(), first));
}

}  // namespace
}  // namespace engine
