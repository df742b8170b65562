/*
 * Checks that the shipped data fits together: files load as the type their root element names,
 * listed resources exist, clips find the objects they animate, and identifiers are unique. The
 * fixture limits the asset roots to the shipped ones, while its base class lists the files and
 * builds scenes and templates to visit. Broken data shows up as a failed expectation that names
 * the place, or as an error logged while a clip is bound.
 */
#include <map>
#include <set>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/base/Guid.h"
#include "engine/data/XmlFile.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "match/Cards/CardScriptable.h"
#include "match/Characters/PlayableCharacter.h"
#include "tests/app/content/ContentTest.h"

namespace {

using namespace engine;

class ShippedAssetsTest : public test::ContentTest {
public:
    ShippedAssetsTest() { UseShippedAssetsOnly(); }

    /// Logs an error for each path of the clip that leads nowhere below `root`.
    static void Bind(Object& root, const std::shared_ptr<AnimationClip>& clip) {
        // A state, character or card may come without a clip, and then there is nothing to bind.
        if (!clip) return;
        Puppet puppet(root);
        puppet.Bind(clip);
        // Calls carry a path and a component type of their own, so each target is looked up in
        // addition to the bind.
        for (const AnimationClip::Call& call : clip->Calls()) puppet.Find(*clip, call.path, *call.type);
    }
};

TEST_F(ShippedAssetsTest, EveryAssetLoads) {
    // Scenes, templates and resources have tests of their own, and the build reads the lists of shots.
    const std::set<std::string> others = {"Scene", "Object", "Resources", "ShotList"};
    for (const DataFile& data : DataFiles()) {
        if (others.contains(data.rootElement)) continue;
        SCOPED_TRACE(data.file);
        const TypeInfo* type = TypeInfo::Find(data.rootElement);
        EXPECT_TRUE(type) << "There is no type " << data.rootElement;
        // EXPECT_TRUE does not end the test, so an unknown type has to be skipped here before it
        // is dereferenced.
        if (type) EXPECT_NO_THROW(Assets::Load(*type, data.path));
    }
}

TEST_F(ShippedAssetsTest, EveryResourceExists) {
    const XmlFile resources(*Assets::Locate("resources.xml"));
    for (const pugi::xml_node resource : ChildElements(resources.Root())) {
        // The list names resources without their ending, as other data does, so `.xml` is added
        // for the lookup.
        EXPECT_TRUE(Assets::Locate(resource.attribute("path").value() + std::string(".xml")))
            << resources.Where(resource);
    }
}

TEST_F(ShippedAssetsTest, EverySceneAndTemplateBuildsAndItsClipsBind) {
    int animators = 0;
    ForEachObject([&](Object& object) {
        const Animator* animator = object.Get<Animator>();
        if (!animator || !animator->Graph()) return;
        ++animators;
        for (const AnimationGraph::Layer& layer : animator->Graph()->Layers()) {
            // The paths in a clip start at the object that holds the animator, so that object is
            // the root here.
            for (const AnimationGraph::State& state : layer.states) Bind(object, animator->Graph()->ClipOf(state));
        }
    });
    // Guards against passing without having checked anything, should no object have an animator
    // with a graph.
    EXPECT_GT(animators, 0);
}

TEST_F(ShippedAssetsTest, EveryBodyCanPerformItsFaceAndEveryCardsTrick) {
    // Cards can share a clip. The set keeps one of each, so a body is not bound to the same clip
    // repeatedly.
    std::set<std::shared_ptr<AnimationClip>> tricks;
    for (const CardPtr& card : All<CardScriptable>()) tricks.insert(card->animation);

    for (const auto& character : All<PlayableCharacter>()) {
        Object& body = Instantiate(character->actorPrefab);
        Bind(body, character->facialAnimation);
        for (const auto& trick : tricks) Bind(body, trick);
    }
}

TEST_F(ShippedAssetsTest, IdentifiersAreUniqueAndInTheFormThatSavesUse) {
    std::map<std::string, std::string> owners;
    const auto claim = [&](const std::string& id, const std::string& where) {
        // `emplace` keeps the earlier entry when the key is taken, so the message can name both
        // places.
        const auto [first, isNew] = owners.emplace(id, where);
        EXPECT_TRUE(isNew) << where << " has the identifier of " << first->second;
    };

    ForEachAttribute([&](const std::string& where, std::string_view name, const std::string& value) {
        if (name != "_baseID" && name != "_id") return;
        // Parsing and printing must give back the same text. That catches text that is no
        // identifier, and also a valid one spelled differently from what ToString writes.
        EXPECT_EQ(Guid::TryParse(value).value_or(Guid()).ToString(), value) << where;
        claim(value, where);
    });
    for (const DataFile& data : DataFiles()) {
        // A state is known by its name alone.
        if (data.rootElement == "UIState") claim(data.path.substr(data.path.rfind('/') + 1), data.file);
    }
    for (const auto& character : All<PlayableCharacter>()) {
        EXPECT_TRUE(owners.contains(character->ID())) << character->Name() << " has no identifier of its own";
    }
}

}  // namespace
