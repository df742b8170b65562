#pragma once

#include <memory>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AnimationClip;
class Template;
}  // namespace engine

class ExhibitionBotController;

/// Stages the match: builds the venue, gives each performer its controller and effects, and pays a league's reward.
class ExhibitionManager final : public engine::Singleton<ExhibitionManager> {
public:
    float TrickWaitTimer = 0;

    static void Describe(engine::Type<ExhibitionManager>& type);

    void OnActorLoaded(const std::shared_ptr<ActorData>& actor);
    /// A league pays whoever wins.
    void OnLevelEnd(MatchWinner winner);

private:
    void OnEnable() override;
    void OnStart() override;

    std::shared_ptr<engine::AnimationClip> _defaultTrick;
    std::shared_ptr<engine::Template> _vfxControllerPrefab;
    /// The venue when no league brings its own.
    std::shared_ptr<engine::Template> _defaultScenario;
    engine::Ref<ExhibitionBotController> _bot;
};
