/*
 * Registers the authored fields of a chapter and its fixed stages, and checks on load that each
 * stage can get a rival. `CampaignManager` relies on that check: it asks `FindConfiguredStage`
 * first and otherwise takes a bot from the pool without testing whether there is one.
 */
#include "match/Campaign/ChapterSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Sprite.h"

void ConfiguredStage::Describe(engine::Type<ConfiguredStage>& type) {
    type.Field("stage", &ConfiguredStage::stage).Min(0);
    type.Field("stageType", &ConfiguredStage::stageType);
    type.Field("stageBot", &ConfiguredStage::stageBot).Required();
}

void ChapterSettings::Describe(engine::Type<ChapterSettings>& type) {
    type.Field("chapterDebugName", &ChapterSettings::chapterDebugName);
    type.Field("localizationKey", &ChapterSettings::localizationKey);
    type.Field("chapterNumber", &ChapterSettings::chapterNumber);
    type.Field("chapterBadge", &ChapterSettings::chapterBadge);
    type.Field("chapterBadgeColor", &ChapterSettings::chapterBadgeColor);
    type.Field("iconFrameCommon", &ChapterSettings::iconFrameCommon);
    type.Field("iconFrameCommonUndefined", &ChapterSettings::iconFrameCommonUndefined);
    type.Field("iconFrameBoss", &ChapterSettings::iconFrameBoss);
    type.Field("totalStages", &ChapterSettings::totalStages);
    type.Field("poolForRandom", &ChapterSettings::poolForRandom);
    type.Field("configuredStages", &ChapterSettings::configuredStages);
    type.Field("isInfinity", &ChapterSettings::isInfinity);
}

void ChapterSettings::OnLoaded() {
    if (isInfinity) {
        // `CampaignManager` appends whole pools until the order covers the stage, and with an
        // empty pool that loop would not end.
        if (poolForRandom.empty()) throw std::invalid_argument("an infinity chapter needs bots in poolForRandom");
        return;
    }
    if (totalStages < 1) throw std::invalid_argument("a finite chapter needs at least one stage");
    // A stage draws from the slot of its own number, so those below the pool's size are covered.
    // With 3 bots and 5 stages, only stages 3 and 4 must be configured.
    for (int stage = PoolSize(); stage < totalStages; ++stage) {
        if (FindConfiguredStage(stage)) continue;
        throw std::invalid_argument(
            fmt::format("stage {} is not configured, and poolForRandom holds only {} bots", stage, PoolSize()));
    }
}

std::shared_ptr<engine::Sprite> ChapterSettings::GetFrame(bool isBoss, bool isAhead) const {
    // A boss keeps its frame whether or not it has been reached.
    if (isBoss) return iconFrameBoss;
    return isAhead ? iconFrameCommonUndefined : iconFrameCommon;
}

const ConfiguredStage* ChapterSettings::FindConfiguredStage(int stage) const {
    // Of two entries for the same stage, the earlier counts. The pointer leads into
    // `configuredStages` and holds only until that vector changes.
    const auto found = std::ranges::find(configuredStages, stage, &ConfiguredStage::stage);
    return found == configuredStages.end() ? nullptr : &*found;
}
