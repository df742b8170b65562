/*
 * Checks how actors come into a match scene: which body is built for which preset, on which layer,
 * at which place and with which face. The builder tests turn each announced actor into a short
 * text, so that choice, position and order are compared at once. The other tests call the spawning
 * code directly or load a small scene, and read the objects it leaves behind.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "match/Actor/Animation/AnimatorData.h"
#include "match/Actor/Menu/MenuActor.h"
#include "match/Actor/Spawning/ActorController.h"
#include "match/Actor/Spawning/GameplayActorSpawnPosition.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "tests/match/MatchTest.h"

namespace {

using namespace engine;
using namespace testing;

class ActorSpawning : public test::MatchTest {
protected:
    /// A template whose only child tells it from the others.
    std::string Body(const std::string& mark) const {
        // The root is placed at 9 9 9, so a body that was not moved to its preset's place shows up
        // in the announced x.
        return Write(fmt::format(R"(<Object name="Body" position="9 9 9"><Object name="{}"/></Object>)", mark));
    }
    std::shared_ptr<PlayableCharacter> Character(const std::string& mark) const {
        return Author<PlayableCharacter>(fmt::format(R"(<PlayableCharacter actorPrefab="{}"/>)", Body(mark)));
    }
    /// Answers what was announced: "name:body@x" for each actor, then "all".
    std::vector<std::string> Build(const std::string& builderAttributes, const std::string& presets) {
        std::vector<std::string> announced;
        Subscriptions listening;
        // Listens before the scene is loaded, since the builder may announce its actors as soon as
        // the scene starts.
        listening.Add(GameEvents::LoadActor, this, [&](const std::shared_ptr<ActorData>& actor) {
            const Object& body = *actor->Instance;
            announced.push_back(fmt::format("{}:{}@{}", body.Name(), body.Child(0).Name(), body.WorldPosition().x));
        });
        listening.Add(GameEvents::LoadAllActors, this, [&] { announced.emplace_back("all"); });
        LoadScene(fmt::format(
            R"(<Object name="Court"><ActorBuilder _baseCharacter="{}" {}><_presets>{}</_presets></ActorBuilder>
                                   <Object name="Left" position="-2 0 0"/><Object name="Right" position="2 0 0"/></Object>)",
            Body("base"), builderAttributes, presets));
        Step();
        return announced;
    }
};

TEST_F(ActorSpawning, SelectedCharactersTakeTheFirstFreePresetOfTheirSide) {
    const std::string selector = R"(_useCharacterSelector="true")";
    const std::string player = R"(<Item _actorKey="P" _isPlayerActor="true" _transform="Left"/>)";
    const std::string rival = fmt::format(
        R"(<Item _actorKey="R" _isRivalActor="true" _transform="Right" _overrideBaseCharacter="{}"/>)", Body("own"));
    const std::string both = R"(<Item _actorKey="B" _isPlayerActor="true" _isRivalActor="true" _transform="Left"/>)";

    GlobalSelection::SetPlayerCharacter(Character("hero"));
    // The player's choice alone is not enough: with no rival selected both presets keep their base
    // bodies, and "hero" is not used.
    EXPECT_THAT(Build(selector, player + rival), ElementsAre("P:base@-2", "R:own@2", "all")) << "no rival is selected";

    GlobalSelection::SetRivalCharacter(Character("foe"));
    // Actors come in the order of the presets, and the second rival preset stays unused. The
    // selected "foe" also wins over the preset's own base body.
    EXPECT_THAT(Build(selector, rival + player + rival), ElementsAre("R:foe@2", "P:hero@-2", "all"));
    // The first preset suits both sides. The player takes it, which leaves the next one to the
    // rival.
    EXPECT_THAT(Build(selector, both + rival), ElementsAre("B:hero@-2", "R:foe@2", "all"));
    // A preset for neither side builds nothing, yet the end is still announced.
    EXPECT_THAT(Build(selector, R"(<Item _transform="Left"/>)"), ElementsAre("all"));
    // Without the selector each preset is built, even when two share a key.
    EXPECT_THAT(Build("", player + player), ElementsAre("P:base@-2", "P:base@-2", "all"));
    EXPECT_THAT(Build(R"(_buildActorOnStart="false")", player), IsEmpty());
}

TEST_F(ActorSpawning, ABodyMovesToTheMasksLowestLayerExceptWhereItHasAnother) {
    // Strap has the root's layer but hangs below Prop, which has another, so the test shows
    // whether the change reaches past a child that keeps its layer.
    const auto body = Author<Template>(R"(<Object name="Body" position="9 9 9" layer="1">
                                            <Object name="Prop" layer="7"><Object name="Strap" layer="1"/></Object></Object>)");
    const auto layersWith = [&](LayerMask mask) {
        Object& made = ActorController::CreateBaseCharacter("Made", body, mask, nullptr);
        EXPECT_EQ(made.position, Vec3(0));
        return std::vector{made.layer, made.Find("Prop")->layer, made.Find("Prop/Strap")->layer};
    };
    // Of layers 5 and 3 the lower is taken. Body and Strap go from 1 to 3, and Prop stays on 7.
    EXPECT_THAT(layersWith(LayerMask::Parse("5 3")), ElementsAre(3, 7, 3));
    // An empty mask leaves the layers as they were authored.
    EXPECT_THAT(layersWith({}), ElementsAre(1, 7, 1));
}

TEST_F(ActorSpawning, TheSpawnPointsTakeTheLayoutNearestToTheScreensShape) {
    // A shape of 2.1 is 0.15 from 2.25 and 0.35 from 1.75, so the third layout applies: the player
    // at C and the rival at A. The size is set before loading because the layout is applied with
    // the scene.
    Screen::SetPixelSize(2100, 1000);
    LoadScene(R"(<Object name="Court">
        <GameplayActorSpawnPosition playerTransform="Player" rivalTransform="Rival"><actorPositionsByRatio>
          <Item aspectRatio="1.25" playerTransform="A" rivalTransform="B"/>
          <Item aspectRatio="1.75" playerTransform="B" rivalTransform="C"/>
          <Item aspectRatio="2.25" playerTransform="C" rivalTransform="A"/>
        </actorPositionsByRatio></GameplayActorSpawnPosition>
        <Object name="Player"/><Object name="Rival"/>
        <Object name="A" position="1 0 0"/><Object name="B" position="2 0 0"/><Object name="C" position="3 0 0"/></Object>)");
    const auto places = [] { return std::pair(Find("Court/Player").position.x, Find("Court/Rival").position.x); };
    EXPECT_THAT(places(), Pair(3, 1));

    auto& spawn = Find("Court").Require<GameplayActorSpawnPosition>();
    // 1.5 is exactly 0.25 from both 1.25 and 1.75, and the tie goes to the item listed first.
    spawn.ApplyPositionBasedOnAspect(1.5f);
    EXPECT_THAT(places(), Pair(1, 2)) << "between two, the earlier";
    // With no layouts to choose from, both points stay where they were last put.
    spawn.actorPositionsByRatio.clear();
    spawn.ApplyPositionBasedOnAspect(2);
    EXPECT_THAT(places(), Pair(1, 2));
}

TEST_F(ActorSpawning, TheMenusNewBodyGetsTheFaceRatherThanTheOneItReplaces) {
    LoadScene(
        R"(<Object name="Menu"><MenuFacialAnimationController _emptyFacial="performers/motion/empty-facial"/></Object>)");
    const auto volt = Assets::Load<PlayableCharacter>("characters/volt");
    GlobalSelection::SetPlayerCharacter(volt);

    // The first body is destroyed just before the second is made, with no frame in between, as
    // when a menu swaps its character.
    Instantiate(volt->actorPrefab).Add<MenuActor>().Owner().Destroy();
    Object& body = Instantiate(volt->actorPrefab).Add<MenuActor>().Owner();
    // Selects the same character again now that the new body exists. This must put the character's
    // facial clip in place of the empty one on that body's animator.
    GlobalSelection::SetPlayerCharacter(volt);
    EXPECT_EQ(AnimatorData(body.Require<Animator>()).clips.Get("Empty facial"), volt->facialAnimation);
}

}  // namespace
