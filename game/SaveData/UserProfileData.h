#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManagement/IData.h"
#include "core/DataManagement/Serializers/Json.h"

/// The saved record of who the player is and what they have unlocked and seen. A stored null reads as empty.
class UserProfileData final : public IUserData, public std::enable_shared_from_this<UserProfileData> {
public:
    int trophies = 0;
    /// The position on the price list of random cards.
    int randomPurchaseIndex = 0;
    int randomPurchaseNextResetDay = 0;
    std::vector<std::string> unlockedLeagues;
    std::string selectedCharacterID;
    std::vector<std::string> unlockedCharacters;
    int selectedDeckIndex = 0;
    /// The first run has been set up.
    bool isInitialized = false;
    bool isFTUEInitialized = false;
    /// By tutorial key, whether its popup has been seen.
    std::map<int, bool> ftueStates;
    /// The coins paid for the last match won.
    int lastRewardValue = 0;

    // What is unlocked already is neither added nor saved again.
    void UnlockCharacter(const std::string& characterId, bool save);
    // Not called by the game; kept on purpose.
    void UnlockLeague(const std::string& leagueId, bool save);

    // Defined here, so that the leagues can read the trophies without linking to this layer.
    static void DescribeJson(JsonMembers<UserProfileData>& json) {
        json.Member("trophies", &UserProfileData::trophies);
        json.Member("randomPurchaseIndex", &UserProfileData::randomPurchaseIndex);
        json.Member("randomPurchaseNextResetDay", &UserProfileData::randomPurchaseNextResetDay);
        json.Member("unlockedLeagues", &UserProfileData::unlockedLeagues);
        json.Member("selectedCharacterID", &UserProfileData::selectedCharacterID);
        json.Member("unlockedCharacters", &UserProfileData::unlockedCharacters);
        json.Member("selectedDeckIndex", &UserProfileData::selectedDeckIndex);
        json.Member("isInitialized", &UserProfileData::isInitialized);
        json.Member("isFTUEInitialized", &UserProfileData::isFTUEInitialized);
        json.Member("ftueStates", &UserProfileData::ftueStates);
        json.Member("lastRewardValue", &UserProfileData::lastRewardValue);
    }

private:
    void Unlock(std::vector<std::string>& unlocked, const std::string& id, bool save);
};
