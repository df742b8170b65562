/*
 * Binds each statistic to the JSON name it is stored under, which must stay stable for existing
 * records.
 */
#include "game/SaveData/UserStatsData.h"

#include "core/DataManagement/Serializers/Json.h"

void UserStatsData::DescribeJson(JsonMembers<UserStatsData>& json) {
    json.Member("matches", &UserStatsData::matches);
    json.Member("wins", &UserStatsData::wins);
    json.Member("longestWinStreak", &UserStatsData::longestWinStreak);
    json.Member("highestScore", &UserStatsData::highestScore);
}
