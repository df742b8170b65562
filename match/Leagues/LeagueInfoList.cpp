/*
 * Ties the list of leagues to its name in data.
 */
#include "match/Leagues/LeagueInfoList.h"

void LeagueInfoList::Describe(engine::Type<LeagueInfoList>& type) {
    type.Field("_leagues", &LeagueInfoList::_leagues);
}
