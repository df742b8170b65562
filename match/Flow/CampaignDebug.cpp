/*
 * Offers two operations that end the running match at once for one side or the other; without a
 * match in progress they change nothing.
 */
#include "match/Flow/CampaignDebug.h"

#include "match/Flow/MatchManager.h"

void CampaignDebug::Describe(engine::Type<CampaignDebug>& type) {
    type.Operation("Win", &CampaignDebug::Win);
    type.Operation("Lose", &CampaignDebug::Lose);
}

void CampaignDebug::Win() {
    MatchManager::Instance->ForceEndMatch(MatchWinner::Player);
}

void CampaignDebug::Lose() {
    MatchManager::Instance->ForceEndMatch(MatchWinner::Rival);
}
