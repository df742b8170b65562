/*
 * Tests how pictures get from files into textures and how long they stay there. Small sprites
 * share atlas pages, while large ones have a texture of their own that can be dropped and loaded
 * again. Asking a sprite for its region is what loads its texture and marks it as used, and
 * trimming counts as the end of a frame. Further tests cover uploading with and without a device,
 * the packing of pages and the cloning of materials.
 */
#include <future>
#include <thread>
#include "engine/data/Assets.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkylinePacker.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PictureTest = test::EngineTest;

TEST_F(PictureTest, SpriteIsMeasuredInScreenUnits) {
    const auto sprite = Assets::Load<Sprite>("pictures/quarters");
    EXPECT_EQ(sprite->Size(), Vec2(32, 16));
    EXPECT_EQ(sprite->Border(), Vec4(1, 2, 3, 4));
    // The region is a fraction of the page, so multiplying by the page size gives pixels: 64 by 32
    // for a sprite of 32 by 16 units, two pixels to a unit.
    EXPECT_EQ(sprite->Region().uv.Size() * Vec2(Atlas::kPageSize), Vec2(64, 32));
}

TEST_F(PictureTest, DamagedPictureIsReportedOnce) {
    WriteAsset("junk.png", "no picture");
    EXPECT_THROW(Assets::Load<Sprite>("junk"), std::runtime_error);

    // The first 70 bytes still hold the header of the PNG, so the sprite loads and the damage
    // shows only when the picture is decoded. Asking for the region twice must not report it
    // twice.
    WriteAsset("cut.png", ReadFile(*Assets::Locate("pictures/quarters.png")).substr(0, 70));
    const auto cut = Assets::Load<Sprite>("cut");
    EXPECT_TRUE(cut->Region().texture);
    EXPECT_TRUE(cut->Region().texture);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut.png")));
}

TEST_F(PictureTest, LargePicturesAreDroppedLongestUnusedFirstAndComeBack) {
    const auto load = [](const char* name) { return Assets::Load<Sprite>(name); };
    const auto small = load("pictures/quarters"), old = load("cards/toe-taps"), recent = load("cards/nutmeg");
    // Weak pointers watch the textures without keeping them alive, which would hide whether they
    // were dropped.
    const std::weak_ptr<Texture> page = small->Region().texture, oldTexture = old->Region().texture;
    const std::size_t oneCard = oldTexture.lock()->Bytes();
    // Even a budget of nothing spares a texture that was asked for since the last trim.
    Sprite::TrimTextures(0);
    EXPECT_FALSE(oldTexture.expired()) << "it was in use";

    const std::weak_ptr<Texture> recentTexture = recent->Region().texture;
    // Both cards fit into this budget, so nothing goes, but a frame has passed in which old was
    // not used. At the next trim there is room for one card, and old has been unused the longest.
    Sprite::TrimTextures(2 * oneCard);
    Sprite::TrimTextures(oneCard);
    EXPECT_TRUE(oldTexture.expired());
    EXPECT_FALSE(recentTexture.expired());

    Sprite::TrimTextures(0);
    EXPECT_TRUE(recentTexture.expired());
    // The atlas page outlives even a budget of 0, because trimming concerns only pictures with a
    // texture of their own.
    EXPECT_EQ(small->Region().texture, page.lock());
    // Asking again loads the dropped picture once more at its former size.
    EXPECT_EQ(old->Region().texture->Bytes(), oneCard);
}

TEST_F(PictureTest, ASceneInPlaceOfTheOthersGivesBackTheAtlasPagesAndUnusedLargePictures) {
    const auto small = Assets::Load<Sprite>("pictures/quarters"), large = Assets::Load<Sprite>("cards/toe-taps");
    const std::weak_ptr<Texture> page = small->Region().texture, own = large->Region().texture;
    // A frame in which neither is drawn.
    Sprite::TrimTextures(1 << 30);
    // Replaces the loaded scenes, at which the pages and the large picture go although the sprites
    // themselves are still held here.
    LoadScene("<Object name=\"First\"/>");
    EXPECT_TRUE(page.expired());
    EXPECT_TRUE(own.expired());
    EXPECT_EQ(small->Region().uv.Size() * Vec2(Atlas::kPageSize), Vec2(64, 32)) << "it comes back";

    const std::weak_ptr<Texture> again = small->Region().texture;
    WriteAsset("scenes/Top.xml", "<Scene/>");
    Scenes::Load("Top", LoadMode::Additive);
    EXPECT_FALSE(again.expired()) << "a scene on top keeps them";
}

// A picture asked for may stay unseen for a while, and each decoded one held until its first drawing added up to
// tens of megabytes when a match opened.
TEST_F(PictureTest, WithADevicePicturesGoToItAsSoonAsTheyAreMade) {
    const Bitmap green(Pixels(4), Rgba{0, 255, 0, 255});
    Texture withoutDevice(Pixels(4));
    withoutDevice.Write({0, 0}, green);
    // With no window open there is no device to send the picture to, so it has to wait.
    EXPECT_TRUE(withoutDevice.IsWaiting());

    const Window window(Window::Options{.width = 64, .height = 64, .offscreen = true});
    Texture atOnce(Pixels(4)), later(Pixels(4));
    atOnce.Write({0, 0}, green);
    EXPECT_FALSE(atOnce.IsWaiting());

    // The promise stands for a decoder on another thread and lets the test choose when the picture
    // is finished.
    std::promise<Bitmap> decoding;
    later.Write({0, 0}, decoding.get_future());
    Texture::UploadReady();
    EXPECT_TRUE(later.IsWaiting()) << "it is not made yet";
    decoding.set_value(green);
    Texture::UploadReady();
    EXPECT_FALSE(later.IsWaiting());
    EXPECT_FALSE(withoutDevice.IsWaiting()) << "it was written before there was a device";

    // A texture that waits for its own picture sends the others' meanwhile, rather than let them pile up behind it.
    Texture waiter(Pixels(4)), made(Pixels(4));
    std::promise<Bitmap> slow, quick;
    waiter.Write({0, 0}, slow.get_future());
    made.Write({0, 0}, quick.get_future());
    quick.set_value(green);
    // Binding has to wait for slow, which comes 20 ms later, while quick is ready from the start.
    // The thread is declared after the promises, so it is joined before they are destroyed.
    std::jthread decoder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        slow.set_value(green);
    });
    waiter.Bind();
    EXPECT_FALSE(made.IsWaiting());
}

TEST_F(PictureTest, AtlasNeverOverlapsPicturesAndGrowsByPages) {
    Atlas atlas;
    std::vector<TextureRegion> placed;
    for (int i = 0; i < 90; ++i) {
        // The sizes run through 1 to 320 in each direction in a fixed but mixed order; the second
        // picture is 98 by 212.
        const TextureRegion region = atlas.Add(Bitmap({1 + i * 97 % 320, 1 + i * 211 % 320}));
        // The spot used for plain white must stay free of pictures.
        EXPECT_FALSE(region.uv.Contains(Atlas::kWhiteUv));
        EXPECT_LE(std::max(region.uv.max.x, region.uv.max.y), 1);
        for (const TextureRegion& other : placed) {
            // Equal coordinates on different pages do not clash, so only regions of the same
            // texture are compared.
            EXPECT_TRUE(other.texture != region.texture || other.uv.Intersection(region.uv).IsEmpty());
        }
        placed.push_back(region);
    }
    EXPECT_NE(placed.front().texture, placed.back().texture);
    EXPECT_THROW(atlas.Add(Bitmap({385, 2})), std::invalid_argument);
}

TEST(SkylinePackerTest, FillsMostOfItsSquareWithMixedSizesAndNeverOverlaps) {
    constexpr int kSide = 1024;
    SkylinePacker packer(kSide);
    std::vector<Rect> taken;
    long area = 0;
    int refusals = 0;
    // Goes on until 20 sizes were refused rather than stopping at the first, since a smaller one
    // may still fit where a large one did not.
    for (int i = 0; refusals < 20; ++i) {
        const Pixels size(8 + i * 97 % 300, 8 + i * 211 % 300);
        const std::optional<Pixels> corner = packer.Reserve(size);
        if (!corner) {
            ++refusals;
            continue;
        }
        const Rect rect{Vec2(*corner), Vec2(*corner + size)};
        EXPECT_LE(std::max(rect.max.x, rect.max.y), kSide) << i;
        for (const Rect& other : taken) ASSERT_TRUE(other.Intersection(rect).IsEmpty()) << i;
        taken.push_back(rect);
        area += static_cast<long>(size.x) * size.y;
    }
    // More than 80 percent of the 1024 by 1024 square must be covered, about 838,900 pixels.
    EXPECT_GT(static_cast<double>(area) / (kSide * kSide), 0.8);
    // One pixel too wide can never fit, and a size without width is refused rather than given a
    // corner.
    EXPECT_FALSE(packer.Reserve({kSide + 1, 1}));
    EXPECT_FALSE(packer.Reserve({0, 4}));
}

TEST_F(PictureTest, CloneOfMaterialHasColoursOfItsOwn) {
    WriteAsset("glow.xml", R"(<Material additive="true" _GlowColor="1 0 0 1"/>)");
    const auto original = Assets::Load<Material>("glow");
    const auto copy = Clone(*original);
    // Sets the colour through the name used in the data and reads it back below from the field.
    // Halving the alpha of the copy must leave the original at 1.
    copy->SetColor("_GlowColor", copy->GetColor("_GlowColor").WithAlpha(0.5f));

    EXPECT_TRUE(copy->additive);
    EXPECT_EQ(copy->glowColor, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(original->glowColor.a, 1);
    // An incomplete colour name throws instead of giving a default colour.
    EXPECT_THROW(copy->GetColor("_Glow"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
