/*
 * Drives the particle effects on one performer's body from match events. Creation puts the
 * controller below the body, and setup then finds the ball's fire there and subscribes to the
 * events. After that, score updates switch the fire, while cards start the buff or debuff effect,
 * which a shared timer ends.
 */
#include "match/Actor/Exhibition/ActorVFXController.h"

#include "engine/scene/Template.h"
#include "engine/world/effects/ParticleSystem.h"
#include "match/Actor/Spawning/ActorData.h"
#include "match/Cards/CardScriptable.h"
#include "match/Flow/MatchManager.h"

using engine::ParticleSystem;

void ActorVFXController::Describe(engine::Type<ActorVFXController>& type) {
    type.Field("effectDuration", &ActorVFXController::effectDuration).Min(0);
    type.Field("_lightRaysEffect", &ActorVFXController::_lightRaysEffect);
    type.Field("_buffEffect", &ActorVFXController::_buffEffect).Required();
    type.Field("_debuffEffect", &ActorVFXController::_debuffEffect).Required();
}

void ActorVFXController::CreateActorVFXController(const ActorData& actor,
                                                  const std::shared_ptr<engine::Template>& controllerPrefab,
                                                  PlayerType player) {
    engine::Instantiate<ActorVFXController>(controllerPrefab, &*actor.Instance).SetupActorVFXController(player);
}

void ActorVFXController::SetupActorVFXController(PlayerType player) {
    _player = player;
    // The body is the parent, so setup works only once the controller has been placed below it.
    engine::Object& body = *Owner().Parent();
    const engine::Object* fire = body.Find(FIRE_EFFECT_PATH);
    _fireballEffect = fire ? fire->Get<ParticleSystem>() : nullptr;
    if (!_fireballEffect) {
        engine::Log::Error("[ExhibitionActorController]: {} does not contain a ball fire effect", body.Name());
        return Owner().Destroy();
    }
    // Subscribing comes after the check, because `UpdateFireEffect` uses the fire without testing
    // it.
    GameEvents::ActorResolutionStart.Add(this, &ActorVFXController::EnableLightRays);
    GameEvents::ActorResolutionEnd.Add(this, &ActorVFXController::DisableLightRays);
    GameEvents::PlayCard.Add(this, &ActorVFXController::OnCardPlayed);
    GameEvents::RoundScoreUpdate.Add(this, &ActorVFXController::UpdateFireEffect);
}

void ActorVFXController::UpdateFireEffect(int /*score*/, PlayerType /*player*/) {
    const MatchManager& match = *MatchManager::Instance;
    // The event's arguments aren't needed, as both scores are read from the match. The lead must
    // be strict: at 2 to 2 the fire stops on both sides.
    if (match.RoundScore(_player) > match.RoundScore(OpponentOf(_player))) {
        _fireballEffect->Play();
    } else {
        _fireballEffect->Stop();
    }
}

void ActorVFXController::OnCardPlayed(const CardPtr& card, PlayerType player) {
    if (card->type == CardType::Buff && player == _player) HandleEffect(*_buffEffect);
    // A buff shows on the side that played it, a debuff on the other. When the player plays a
    // debuff, only the rival's controller reacts.
    if (card->type == CardType::Debuff && player != _player) HandleEffect(*_debuffEffect);
}

void ActorVFXController::HandleEffect(ParticleSystem& effect) {
    if (effect.IsPlaying()) effect.Stop();
    effect.Play();
    // The earlier timer would otherwise cut the new effect short. With a duration of 1, a buff at
    // 0 and a debuff at 0.6 both stop at 1.6, not at 1.
    _effectsCoroutine.Stop();
    _effectsCoroutine = Run(StopEffects());
}

engine::Routine ActorVFXController::StopEffects() {
    co_await engine::GameSeconds(effectDuration);
    _buffEffect->Stop();
    _debuffEffect->Stop();
}
