/*
 * Registers the campaign's rules and chapters, and throws on load when the last chapter is finite.
 * `CampaignManager` counts on this whenever it steps to the next chapter.
 */
#include "match/Campaign/CampaignSettings.h"

#include <stdexcept>

#include "match/Campaign/ChapterSettings.h"
#include "match/Flow/MatchSettingsScriptable.h"

void CampaignSettings::Describe(engine::Type<CampaignSettings>& type) {
    type.Field("MatchSettings", &CampaignSettings::MatchSettings).Required();
    type.Field("Chapters", &CampaignSettings::Chapters).Required();
}

void CampaignSettings::OnLoaded() {
    if (!Chapters.back()->isInfinity) throw std::invalid_argument("the last chapter must be an infinity chapter");
}
