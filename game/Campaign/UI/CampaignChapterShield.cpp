/*
 * Fills a chapter's shield from its settings.
 */
#include "game/Campaign/UI/CampaignChapterShield.h"

#include "core/Localize/TextLocalization.h"
#include "engine/text/Label.h"
#include "engine/ui/drawing/Image.h"
#include "match/Campaign/ChapterSettings.h"

void CampaignChapterShield::Describe(engine::Type<CampaignChapterShield>& type) {
    type.Field("_shieldsImage", &CampaignChapterShield::_shieldsImage).Required();
    type.Field("_glowVfx", &CampaignChapterShield::_glowVfx).Required();
    type.Field("_leagueNameText", &CampaignChapterShield::_leagueNameText).Required();
}

// Can be called again to show another chapter, as each call overwrites all three. The chapter's
// colour tints the glow and not the badge, and the name is looked up by its key at the time of the
// call.
void CampaignChapterShield::SetInfo(const ChapterSettings& chapter) {
    _shieldsImage->sprite = chapter.chapterBadge;
    _leagueNameText->SetText(Localize::TextLocalization::Localize(chapter.localizationKey));
    _glowVfx->color = chapter.chapterBadgeColor;
}
