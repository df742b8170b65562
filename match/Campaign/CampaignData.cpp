/*
 * Ties each field of the campaign record to its JSON name. Saved records are read by these names,
 * so a renamed one would no longer find its old value.
 */
#include "match/Campaign/CampaignData.h"

#include "core/DataManagement/Serializers/Json.h"

void CampaignData::DescribeJson(JsonMembers<CampaignData>& json) {
    json.Member("FinishedMatches", &CampaignData::FinishedMatches);
    json.Member("CurrentChapter", &CampaignData::CurrentChapter);
    json.Member("CurrentStage", &CampaignData::CurrentStage);
    json.Member("WinStreak", &CampaignData::WinStreak);
    json.Member("ShowedPromotionPopup", &CampaignData::ShowedPromotionPopup);
    json.Member("SortedBots", &CampaignData::SortedBots);
    json.Member("RandomBotDeck", &CampaignData::RandomBotDeck);
}
