#pragma once

#include <memory>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

/// A performer's effects: the ball burns while its side leads the round, and buffs and debuffs show as they resolve.
class ActorVFXController final : public engine::Behaviour {
public:
    /// From the body.
    static constexpr const char* FIRE_EFFECT_PATH = "RIG_ball/BALL_BONE/Ball/fire_ball";

    float effectDuration = 1;

    static void Describe(engine::Type<ActorVFXController>& type);

    /// Puts a copy of the template below the actor's body.
    static void CreateActorVFXController(const ActorData& actor,
                                         const std::shared_ptr<engine::Template>& controllerPrefab, PlayerType player);
    /// On a body whose ball cannot burn, it logs an error and destroys its object.
    void SetupActorVFXController(PlayerType player);

    void EnableLightRays(int /*turn*/, PlayerType /*player*/, bool /*haveCards*/) {}
    void DisableLightRays(int /*turn*/, PlayerType /*player*/, bool /*haveCards*/) {}
    void OnCardPlayed(const CardPtr& card, PlayerType player);
    void UpdateFireEffect(int score, PlayerType player);

    /// Plays it from the start. Both effects end together, `effectDuration` after the later start.
    void HandleEffect(engine::ParticleSystem& effect);
    engine::Routine StopEffects();

    bool _isPlayer() const { return _player == PlayerType::Player; }

private:
    engine::Ref<engine::ParticleSystem> _fireballEffect;
    engine::Ref<engine::ParticleSystem> _lightRaysEffect;
    engine::Ref<engine::ParticleSystem> _buffEffect;
    engine::Ref<engine::ParticleSystem> _debuffEffect;
    PlayerType _player = PlayerType::Player;
    engine::RoutineHandle _effectsCoroutine;
};
