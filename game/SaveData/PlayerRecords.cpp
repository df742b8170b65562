/*
 * Loads and saves the profile and the decks as a pair, requesting both operations before waiting
 * for either.
 */
#include "game/SaveData/PlayerRecords.h"

#include "core/DataManagement/DataManager.h"

using engine::Task;

namespace {

Task<> Both(Task<> first, Task<> second) {
    co_await first;
    co_await second;
}

}  // namespace

Task<PlayerRecords> PlayerRecords::Load() {
    const auto profile = DataManager::EnsureData<UserProfileData>();
    const auto decks = DataManager::EnsureData<UserDeckBuildData>();
    co_return PlayerRecords{co_await profile, co_await decks};
}

Task<> PlayerRecords::Save() const {
    // Requested before Both is called, so neither save waits for the other to begin.
    const Task<> profileSaved = DataManager::Save(profile);
    return Both(profileSaved, DataManager::Save(decks));
}
