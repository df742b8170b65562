/*
 * Prepares the stage and the performers of a match, and settles the reward at its end. The venue
 * is built at the start, while each performer is equipped when its `LoadActor` event arrives. An
 * equipped performer is then announced with its side through `LoadPlayerActor`.
 */
#include "match/Actor/Exhibition/ExhibitionManager.h"

#include "core/Currency/Currency.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "match/Actor/Exhibition/ActorVFXController.h"
#include "match/Actor/Exhibition/ExhibitionBotController.h"
#include "match/Actor/Exhibition/ExhibitionPlayerController.h"
#include "match/Actor/Spawning/ActorData.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Leagues/LeagueInfo.h"

void ExhibitionManager::Describe(engine::Type<ExhibitionManager>& type) {
    type.Field("_defaultTrick", &ExhibitionManager::_defaultTrick);
    type.Field("_vfxControllerPrefab", &ExhibitionManager::_vfxControllerPrefab).Required();
    type.Field("_defaultScenario", &ExhibitionManager::_defaultScenario);
    type.Field("TrickWaitTimer", &ExhibitionManager::TrickWaitTimer);
}

void ExhibitionManager::OnEnable() {
    Listen(GameEvents::LoadActor, &ExhibitionManager::OnActorLoaded);
    Listen(GameEvents::MatchEnd, &ExhibitionManager::OnLevelEnd);
}

void ExhibitionManager::OnStart() {
    const auto& league = GlobalSelection::SelectedLeague;
    // The default serves both when no league is selected and when the league has no scenario. If
    // that is missing too, no venue is built.
    const auto venue = league && league->Scenario() ? league->Scenario() : _defaultScenario;
    if (venue) engine::Instantiate(venue).SetName("Scenario");
}

void ExhibitionManager::OnActorLoaded(const std::shared_ptr<ActorData>& actor) {
    if (actor->IsPlayerActor) {
        auto& player = actor->Instance->Add<ExhibitionPlayerController>();
        // `SetupAnimator` reads the side and the faces that the controller's `OnCreate` and
        // `OnEnable` set, so it can't come before `Add`.
        player.SetupAnimator(*actor->Animator);
        player.SetupDefaultTrick(_defaultTrick);
    } else if (actor->IsRivalActor) {
        _bot = &actor->Instance->Add<ExhibitionBotController>();
        _bot->SetupAnimator(*actor->Animator);
    } else {
        // An actor of neither side gets no controller, no effects and no announcement.
        return;
    }
    const PlayerType side = actor->IsPlayerActor ? PlayerType::Player : PlayerType::Rival;
    // Raised after the setup, so that listeners find a controller whose animator is ready.
    GameEvents::LoadPlayerActor.Raise(actor, side);
    ActorVFXController::CreateActorVFXController(*actor, _vfxControllerPrefab, side);
}

void ExhibitionManager::OnLevelEnd(MatchWinner /*winner*/) {
    // Without a league, as in a single match, nothing is paid.
    if (const auto& league = GlobalSelection::SelectedLeague) {
        Currency::AddCurrency(CurrencyType::SC, league->MatchReward());
    }
}
