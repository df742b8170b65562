#pragma once

#include "core/DataManagement/IData.h"

template <class T>
class JsonMembers;

/// The saved record of the player's statistics.
class UserStatsData final : public IUserData {
public:
    static void DescribeJson(JsonMembers<UserStatsData>& json);

    /// Started, whether or not they were played to the end.
    int matches = 0;
    int wins = 0;
    int longestWinStreak = 0;
    int highestScore = 0;
};
