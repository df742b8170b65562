/*
 * Adds characters and leagues to their lists through one shared routine, which ignores an
 * identifier already present.
 */
#include "game/SaveData/UserProfileData.h"

#include <algorithm>

#include "core/DataManagement/DataManager.h"

void UserProfileData::UnlockCharacter(const std::string& characterId, bool save) {
    Unlock(unlockedCharacters, characterId, save);
}

void UserProfileData::UnlockLeague(const std::string& leagueId, bool save) {
    Unlock(unlockedLeagues, leagueId, save);
}

void UserProfileData::Unlock(std::vector<std::string>& unlocked, const std::string& id, bool save) {
    if (std::ranges::find(unlocked, id) != unlocked.end()) return;
    unlocked.push_back(id);
    // The profile must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    if (save) DataManager::Save(shared_from_this());
}
