#include "match/Types.h"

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
#include "match/UI/Resolution/CardTurnAnimation.h"
#include "match/UI/Resolution/ResolutionFooterCards.h"

namespace match {

using engine::RegisterType;

void RegisterTypes() {
    RegisterCardEffects();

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
    RegisterType<LeagueInfo>();
    RegisterType<LeagueInfoList>();
    RegisterType<MatchManager>();
    RegisterType<MatchSettingsScriptable>();
    RegisterType<PlayableCharacter>();
    RegisterType<PlayableCharacterList>();
    RegisterType<PlayerHandController>();
    RegisterType<PropogateDrag>();
    RegisterType<ResolutionFooterCards>();
    RegisterType<UICloseCardDetail>();
    RegisterType<UISelectedCardDetail>();
    RegisterType<ZoomCard>();
}

}  // namespace match
