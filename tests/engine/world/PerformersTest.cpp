/*
 * Loads each performer in turn and checks two things: that drawing it with its fire lit stays
 * within limits on triangles and draw calls, and that its face clip both opens and shuts the eyes.
 * The window has to exist before anything is drawn.
 */
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/graphics/RenderStats.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Template.h"
#include "engine/world/effects/ParticleSystem.h"
#include "engine/world/effects/Switch.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using PerformersTest = test::EngineTest;

TEST_F(PerformersTest, EachBlinksBurnsAndKeepsToTheDrawingBudget) {
    const Window window({.width = 320, .height = 180, .offscreen = true});
    LoadScene(R"(<Object position="0 1 -6"><Camera/></Object>)");
    for (const std::string key : {"comet", "flint", "volt", "mirage", "boulder", "tempo"}) {
        SCOPED_TRACE(key);
        Object& body = Instantiate(Assets::Load<Template>("performers/" + key));
        // The fire is lit and given time to emit, so that its particles count towards the budget.
        body.Find("RIG_ball/BALL_BONE/Ball/fire_ball")->Require<ParticleSystem>().Play();
        Wait(0.5f);
        for (const float turn : {0.0f, 90.0f, 180.0f}) {
            body.SetEulerAngles({0, turn, 0});
            Renderer::Draw();
            // The lower limit catches a performer that is missing from the picture.
            EXPECT_THAT(RenderStats::Frame().triangles, testing::AllOf(testing::Gt(1000), testing::Le(7000)));
            // Solids, decals, shadows, ink and fire; more where their pictures lie on several atlas pages.
            EXPECT_LE(RenderStats::Frame().drawCalls, 10);
        }

        const Object& eyes = *body.Find("Body/Stance/spine/Chest/Head/Face/Calm/Eyes");
        std::set<std::string> seen;
        // 300 frames at 30 a second cover ten seconds of the clip, sampled directly without
        // waiting.
        for (int frame = 0; frame < 300; ++frame) {
            body.Require<Animator>().Sample(Assets::Load<AnimationClip>("faces/" + key),
                                            static_cast<float>(frame) / 30);
            seen.insert(eyes.Child(eyes.Require<Switch>().Shown()).Name());
        }
        // Other eye shapes may occur as well.
        EXPECT_THAT(seen, testing::IsSupersetOf({"EyesOpen", "EyesShut"}));
        // Gone at once, so that it does not add to the next performer's counts.
        body.DestroyNow();
    }
}

}  // namespace
}  // namespace engine
