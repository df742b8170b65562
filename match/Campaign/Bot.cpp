/*
 * Registers the authored fields of a campaign rival and picks the icon that stands for it on its
 * stage.
 */
#include "match/Campaign/Bot.h"

#include "engine/graphics/Sprite.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Characters/PlayableCharacter.h"

void Bot::Describe(engine::Type<Bot>& type) {
    type.Field("bot", &Bot::bot);
    type.Field("athlete", &Bot::athlete);
    type.Field("commonIcon", &Bot::commonIcon);
    type.Field("bossIcon", &Bot::bossIcon);
    type.Field("comment", &Bot::comment);
    type.Field("difficulty", &Bot::difficulty);
    type.Field("botType", &Bot::botType);
    type.Field("deck", &Bot::deck);
}

std::shared_ptr<engine::Sprite> Bot::GetIcon(bool isBoss, bool isAhead) const {
    // Tested first, so a boss shows its icon even while it is still ahead.
    if (isBoss) return bossIcon;
    return isAhead ? nullptr : commonIcon;
}
