/*
 * Fills in the derived parts of a league when it loads, and measures the player's trophies against
 * the league's maximum. The progress methods read the profile afresh on each call, so they follow
 * its changes.
 */
#include "match/Leagues/LeagueInfo.h"

#include <fmt/core.h>

#include "core/DataManagement/DataManager.h"
#include "engine/base/Guid.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "game/SaveData/UserProfileData.h"
#include "match/Flow/Arithmetic.h"

namespace {

// The one place where the match reaches into the layer above. It reads a field and links to nothing there.
int PlayerTrophies() {
    std::shared_ptr<UserProfileData> profile;
    // With no profile data the player counts as having 0 trophies.
    return DataManager::TryGetData(profile) ? profile->trophies : 0;
}

}  // namespace

void LeagueInfo::Describe(engine::Type<LeagueInfo>& type) {
    type.Field("_id", &LeagueInfo::_id);
    type.Field("_levelNumber", &LeagueInfo::_levelNumber);
    type.Field("_leagueName", &LeagueInfo::_leagueName);
    type.Field("_entryFee", &LeagueInfo::_entryFee);
    type.Field("_matchReward", &LeagueInfo::_matchReward);
    type.Field("_maximumTrophies", &LeagueInfo::_maximumTrophies);
    type.Field("_trophiesToUnlock", &LeagueInfo::_trophiesToUnlock);
    type.Field("_trophiesWin", &LeagueInfo::_trophiesWin);
    type.Field("_trophiesLose", &LeagueInfo::_trophiesLose);
    type.Field("_scenario", &LeagueInfo::_scenario);
    type.Field("_banner", &LeagueInfo::_banner);
}

void LeagueInfo::OnLoaded() {
    // An authored id is kept; only an empty one is replaced.
    if (_id.empty()) _id = engine::Guid::New().ToString();
    // This overwrites whatever reward the data held: a fee of 50 gives 100.
    _matchReward = Product(2, _entryFee);
}

float LeagueInfo::GetLeagueTrophyProgressFloat() const {
    // A league with no maximum reports 0 instead of dividing by zero.
    if (_maximumTrophies == 0) return 0;
    return static_cast<float>(PlayerTrophies()) / static_cast<float>(_maximumTrophies);
}

std::string LeagueInfo::GetLeagueTrophyProgressString(bool limitMaximum) const {
    const int trophies = PlayerTrophies();
    // With 250 trophies and a maximum of 200, the limit gives "200/200"; without it the text is
    // "250/200".
    return fmt::format("{0}/{1}", limitMaximum ? std::min(trophies, _maximumTrophies) : trophies, _maximumTrophies);
}
