/*
 * Covers framing, camera blending, particles and mesh building, mostly by numbers that can be
 * worked out by hand. Each test loads its own scene or asset and steps time itself, so the count
 * of steps or seconds is part of what is expected.
 */
#include "engine/base/Random.h"
#include "engine/data/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/camera/VirtualCamera.h"
#include "engine/world/effects/ParticleSystem.h"
#include "engine/world/mesh/Mesh.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using WorldTest = test::EngineTest;

TEST_F(WorldTest, WhatIsFramedForWideScreensStaysInEveryPicture) {
    LoadScene(R"(<Object name="Spare"><Camera main="false"/></Object>
                 <Object name="Eye" position="0 0 -9"><Camera fieldOfView="90"/></Object>)");
    const struct {
        Pixels screen;
        // At 90 degrees and a distance of 9, a 16:9 picture reaches 16 sideways and 9 up, so the
        // point is its corner. At 1200x900 the width is kept and the half height grows to 12: 0.5
        // + 9/24 = 0.875. At 2000x900 the half width grows to 20: 0.5 + 16/40 = 0.9.
        Vec2 corner;
    } cases[] = {{{1600, 900}, {1, 1}}, {{1200, 900}, {1, 0.875f}}, {{2000, 900}, {0.9f, 1}}};
    for (const auto& [screen, corner] : cases) {
        Screen::SetPixelSize(screen.x, screen.y);
        EXPECT_LT(glm::distance(Camera::Main()->WorldToViewportPoint({16, 9, 0}), Vec3(corner, 9)), 1e-3f) << screen.x;
    }
    Camera::Main()->SetEnabled(false);
    // The spare camera is marked as not main and must not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(WorldTest, DirectorCutsToTheFirstShotThenBlendsAndHoldsOnTies) {
    LoadScene(R"(<Object name="Eye"><Camera/>
                   <CameraDirector><blend><CameraBlendSettings seconds="1" curve="0 0, 1 1"/></blend></CameraDirector>
                 </Object>
                 <Object name="A" position="10 0 0"><VirtualCamera/></Object>
                 <Object name="B" position="20 0 0"><VirtualCamera/></Object>)");
    // A reference, so it follows the camera from step to step.
    const Vec3& eye = Find("Eye").position;
    Step();
    EXPECT_EQ(eye.x, 10);

    Find("B").Require<VirtualCamera>().priority = 1;
    Step(30);
    // 30 steps are half of the one-second blend, and the straight curve puts the camera midway
    // between 10 and 20.
    EXPECT_NEAR(eye.x, 15, 0.01f);
    // Back to equal priorities while the blend is under way: the current shot is kept, so the
    // camera goes on to 20.
    Find("B").Require<VirtualCamera>().priority = 0;
    Step(40);
    EXPECT_EQ(eye.x, 20);

    Find("B").SetActive(false);
    Step(30);
    EXPECT_NEAR(eye.x, 15, 0.01f);
}

TEST_F(WorldTest, ParticlesPlayAndStopWithTheirChildrenAndLeaveTheGamesLuckAlone) {
    LoadScene(R"(<Object name="Fire"><ParticleSystem rate="30" lifetime="0.5" spread="20"/>
                   <Object name="Flash"><ParticleSystem burst="7" lifetime="0.2 0.3"/></Object>
                   <Object name="Smoke"><ParticleSystem rate="10"/></Object>
                 </Object>)");
    // Any draw from the game's generator now throws, so an effect that used it would fail the
    // test.
    Random::SetSource([](int, int) -> int { throw std::logic_error("the game's generator was used"); });
    auto& fire = Find("Fire").Require<ParticleSystem>();
    const auto& flash = Find("Fire/Flash").Require<ParticleSystem>();

    fire.Play();
    // The child's burst is there as soon as its parent plays, without a step.
    EXPECT_EQ(flash.ParticleCount(), 7);
    Wait(1);
    EXPECT_FALSE(flash.IsPlaying());
    // 30 a second living 0.5 seconds each make about 15 alive at a time.
    EXPECT_NEAR(fire.ParticleCount(), 15, 1);

    fire.Stop();
    // Stopping ends the emission, but the system counts as playing until its last particles are
    // gone.
    EXPECT_TRUE(fire.IsPlaying());
    Wait(1.1f);
    EXPECT_FALSE(fire.IsPlaying());
    EXPECT_FALSE(Find("Fire/Smoke").Require<ParticleSystem>().IsPlaying());
}

TEST_F(WorldTest, ClosedSolidsAreWatertightAndFaceOutwardsAlsoWhenMirrored) {
    WriteAsset("solids.xml", R"(<Mesh><Group mirror="true" bone="HandL">
        <Sphere radius="1 2 3" segments="48"/>
        <Tube path="0 0 0 1, 0 0 2 1" segments="48"/>
        <Lathe profile="0 0, 1 0, 0 3" segments="48"/>
        <Torus radius="2" thickness="1" segments="48"/>
        <Slab corners="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="2"/>
        <Box size="1 2 3"/>
      </Group></Mesh>)");
    // The volumes in the order of the shapes above, such as 4/3 * pi * 1 * 2 * 3 = 25.1 for the
    // sphere. The tube has round ends: 6.28 for the cylinder and 4.19 for the two halves of a
    // ball. The slab is an L of area 3, 2 deep.
    const float volumes[] = {25.1f, 10.5f, 3.14f, 32.6f, 6, 6};
    const auto& parts = Assets::Load<Mesh>("solids")->Parts();
    ASSERT_EQ(parts.size(), 12U);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Surface& surface = parts[i].surface;
        float volume = 0;
        for (const auto& [a, b, c] : surface.triangles) {
            // Adds the signed volume of the tetrahedron between the origin and the triangle.
            // Triangles wound inwards count as negative, so a mirrored part whose winding was not
            // turned round would give a ratio near -1.
            volume += glm::dot(surface.points[a], glm::cross(surface.points[b], surface.points[c])) / 6;
        }
        // Flat facets fall a little short of round shapes, hence the tolerance.
        EXPECT_NEAR(volume / volumes[i % 6], 1, 0.03f) << i;
        // A closed surface has a neighbour across every edge of every triangle.
        EXPECT_THAT(surface.neighbours, testing::Each(testing::Each(testing::Ge(0)))) << i;
        // The mirrored copies follow the six originals and take the bone of the other side.
        EXPECT_EQ(parts[i].bone, i < 6 ? "HandL" : "HandR");
    }
}

TEST_F(WorldTest, BrokenMeshesAreRefusedWithFileAndLine) {
    WriteAsset("loop.xml", R"(<Group><Insert file="loop"/></Group>)");
    // Pairs of a broken part and words its message must contain. The second tube differs in radius
    // alone, so its path has no direction. The slab's edges from 0 0 to 2 2 and from 2 0 to 0 1
    // cross.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Sphere bone="tail"/>)", "no bone \"tail\""},
        {R"(<Sphere color="skin"/>)", "no paint \"skin\""},
        {R"(<Tube path="0 0 0 1, 0 1"/>)", "4 numbers"},
        {R"(<Tube path="0 0 0 1, 0 0 0 2"/>)", "stands still"},
        {R"(<Slab corners="0 0, 2 2, 2 0, 0 1"/>)", "crosses itself"},
        {R"(<Decal sprite="pictures/quarters"/>)", "inside a solid"},
        {R"(<Insert file="loop"/>)", "contain themselves"},
    };
    for (const auto& broken : cases) {
        const std::string scene =
            "<Object><MeshRenderer><mesh><Mesh>" + broken.first + "</Mesh></mesh></MeshRenderer></Object>";
        EXPECT_THAT([&] { LoadScene(scene); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("Test.xml:"), HasSubstr(broken.second))));
    }
}

}  // namespace
}  // namespace engine
