/*
 * Registers the types of the match in one pass, so that data can refer to them. The card effects
 * go first through their own function, then the components and assets follow one by one. The
 * includes above serve this list: a new type needs both its header there and its line below. The
 * function keeps no state and has no guard against a second call.
 */
#include "match/Types.h"

#include "match/Actor/Exhibition/ActorVFXController.h"
#include "match/Actor/Exhibition/ExhibitionManager.h"
#include "match/Actor/Menu/MenuActor.h"
#include "match/Actor/Menu/MenuFacialAnimationController.h"
#include "match/Actor/Spawning/ActorBuilder.h"
#include "match/Actor/Spawning/GameplayActorSpawnPosition.h"
#include "match/Campaign/Bot.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Campaign/CampaignSettings.h"
#include "match/Campaign/ChapterSettings.h"
#include "match/Cards/CardEffects/Types.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/CardsDatabase.h"
#include "match/Cards/CardsManager.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/Characters/PlayableCharacterList.h"
#include "match/Flow/CampaignDebug.h"
#include "match/Flow/MatchManager.h"
#include "match/Flow/MatchSettingsScriptable.h"
#include "match/Leagues/LeagueInfo.h"
#include "match/Leagues/LeagueInfoList.h"
#include "match/UI/Cards/CardDisplay.h"
#include "match/UI/Cards/CardDisplaySummary.h"
#include "match/UI/Cards/PropogateDrag.h"
#include "match/UI/Cards/UICloseCardDetail.h"
#include "match/UI/Cards/UISelectedCardDetail.h"
#include "match/UI/Cards/ZoomCard.h"
#include "match/UI/Hand/BoardAddCard.h"
#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"
#include "match/UI/Hand/UIRefusedCard.h"
#include "match/UI/Header/FormatTextLocalize.h"
#include "match/UI/Header/HeaderGameInfo.h"
#include "match/UI/Header/UIGameplayHeader.h"
#include "match/UI/Header/UIScoreValue.h"
#include "match/UI/Pause/PauseWhileShown.h"
#include "match/UI/Resolution/CardTurnAnimation.h"
#include "match/UI/Resolution/ResolutionFooterCards.h"
#include "match/UI/Results/UIGameplayEndGame.h"
#include "match/UI/Results/UITurnResult.h"
#include "match/UI/Scores/UIRoundResolutionScores.h"
#include "match/UI/Turns/UIEndTurnButton.h"
#include "match/UI/Turns/UIPlayerBoard.h"
#include "match/UI/Turns/UITurnChange.h"
#include "match/UI/Turns/UITurns.h"

namespace match {

using engine::RegisterType;

void RegisterTypes() {
    // The effects are listed in their own folder, so a new effect is added there and not here.
    RegisterCardEffects();

    // From here on the names are in alphabetical order, with capitals before small letters:
    // CardTurnAnimation comes before CardsDatabase. Keeping to it makes a missing or doubled line
    // easy to spot.
    RegisterType<ActorBuilder>();
    RegisterType<ActorVFXController>();
    RegisterType<BoardAddCard>();
    RegisterType<Bot>();
    RegisterType<CampaignDebug>();
    RegisterType<CampaignManager>();
    RegisterType<CampaignSettings>();
    RegisterType<CardDisplay>();
    RegisterType<CardDisplaySummary>();
    RegisterType<CardPlayerHand>();
    RegisterType<CardScriptable>();
    RegisterType<CardTurnAnimation>();
    RegisterType<CardsDatabase>();
    RegisterType<CardsManager>();
    RegisterType<ChapterSettings>();
    RegisterType<DeckScriptable>();
    RegisterType<DecksConfigScriptable>();
    RegisterType<ExhibitionManager>();
    RegisterType<FormatTextLocalize>();
    RegisterType<GameplayActorSpawnPosition>();
    RegisterType<HeaderGameInfo>();
    // The list and its element are registered separately, as LeagueInfoList holds pointers to
    // LeagueInfo assets.
    RegisterType<LeagueInfo>();
    RegisterType<LeagueInfoList>();
    // Only the manager itself is listed. Its Tally is a private struct for the running match and
    // has no line here.
    RegisterType<MatchManager>();
    RegisterType<MatchSettingsScriptable>();
    RegisterType<MenuActor>();
    RegisterType<MenuFacialAnimationController>();
    RegisterType<PauseWhileShown>();
    RegisterType<PlayableCharacter>();
    RegisterType<PlayableCharacterList>();
    RegisterType<PlayerHandController>();
    RegisterType<PropogateDrag>();
    RegisterType<ResolutionFooterCards>();
    // The views start here and sort by the whole name, prefix included.
    RegisterType<UICloseCardDetail>();
    RegisterType<UIEndTurnButton>();
    RegisterType<UIGameplayEndGame>();
    RegisterType<UIGameplayHeader>();
    RegisterType<UIPlayerBoard>();
    RegisterType<UIRefusedCard>();
    RegisterType<UIRoundResolutionScores>();
    RegisterType<UIScoreValue>();
    RegisterType<UISelectedCardDetail>();
    RegisterType<UITurnChange>();
    RegisterType<UITurnResult>();
    RegisterType<UITurns>();
    RegisterType<ZoomCard>();
}

}  // namespace match
