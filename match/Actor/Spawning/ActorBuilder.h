#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/Actor/Spawning/ActorBuilderData.h"

class PlayableCharacter;

/// Puts the performers on the court when the scene starts: the selected characters, or else those of its presets.
class ActorBuilder : public engine::Behaviour {
public:
    static void Describe(engine::Type<ActorBuilder>& type);

    virtual void BuildActorOnStart();
    /// Each character takes the first free preset of its side.
    void BuildActorsFromSelection(const PlayableCharacter& player, const PlayableCharacter& rival);
    virtual void BuildPresetActors();

protected:
    void OnStart() override { BuildActorOnStart(); }

private:
    bool _buildActorOnStart = true;
    engine::Ref<engine::Object> _instantiableRoot;
    std::shared_ptr<engine::Template> _baseCharacter;
    std::string _rootBone;
    bool _useCharacterSelector = false;
    std::vector<ActorBuilderData> _presets;
};
